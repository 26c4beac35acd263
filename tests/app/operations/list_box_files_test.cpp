/*
 * Checks that list box operation 100 writes the items to a file and that 101 reads a file's lines
 * back in place of the items. The HeadlessScripts fixture maps script paths in Windows form to
 * host paths. The helpers read and write raw bytes at those mapped paths, so each test can compare
 * exact file contents, and Items reads the list back as UTF-8 text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless_scripts.h"
#include "app/operations/object_operations.h"
#include "objects/kv_list_box.h"
#include "objects/qt_text.h"
#include "script/object_command.h"

namespace orvessa::app {
namespace {

class ListBoxFilesTest : public testing::Test {
 protected:
  void Apply(const std::string& text) {
    DoObjAction(list_, script::ObjectOperation(scripts_.runtime, text));
  }
  std::filesystem::path Host(const std::string& windows_path) {
    return scripts_.paths.ToHost(windows_path);
  }
  std::string Bytes(const std::string& windows_path) {
    // Binary mode keeps CR LF pairs exactly as the operation wrote them, so the compared bytes
    // match on any host.
    std::ifstream in(Host(windows_path), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  void Write(const std::string& windows_path, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // next operation reads the file.
    std::ofstream(Host(windows_path), std::ios::binary) << bytes;
  }
  std::vector<std::string> Items() {
    std::vector<std::string> items;
    for (int row = 0; row < list_.Count(); ++row) {
      items.push_back(list_.ItemText(row).toStdString());
    }
    return items;
  }

  HeadlessScripts scripts_;
  objects::TKVListBox list_;
};

// One item a line, in Windows-1256, each line ended by CR LF; saving replaces the file.
TEST_F(ListBoxFilesTest, SavesTheItemsOneALine) {
  // This content is longer than what gets saved, so any leftover tail of it would show in the
  // compared bytes.
  Write("D:\\items.txt", "an older and longer content");
  for (const char* item : {"one", "", "سلام"}) list_.AddItem(QString::fromUtf8(item));
  Apply(R"(100("D:\items.txt"))");
  EXPECT_EQ(Bytes("D:\\items.txt"), "one\r\n\r\n\xD3\xE1\xC7\xE3\r\n");
  list_.Clear();
  // An empty list gives an empty file, with no lone line end.
  Apply(R"(100("D:\empty.txt"))");
  EXPECT_EQ(Bytes("D:\\empty.txt"), "");
}

TEST_F(ListBoxFilesTest, LoadsTheLinesInPlaceOfTheItems) {
  struct Case {
    std::string bytes;
    std::vector<std::string> items;
  };
  // A lone CR also ends a line, so a\r\rc gives an empty middle item, and an empty file gives no
  // items rather than one empty item.
  const Case cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},     {"a\nb", {"a", "b"}},  // any line end, the last one optional
      {"a\r\rc\r\n", {"a", "", "c"}}, {"", {}},
      {"\xD3\xE1\xC7\xE3", {"سلام"}},
  };
  for (const Case& c : cases) {
    list_.Clear();
    // The stale item shows that loading replaces the list rather than appending to it.
    list_.AddItem("old");
    Write("D:\\load.txt", c.bytes);
    Apply(R"(101("D:\load.txt"))");
    EXPECT_EQ(Items(), c.items) << c.bytes;
  }
}

TEST_F(ListBoxFilesTest, SavedItemsLoadBackTheSame) {
  for (const char* item : {"x", "y y", "z"}) list_.AddItem(item);
  Apply(R"(100("D:\round.txt"))");
  list_.Clear();
  Apply(R"(101("D:\round.txt"))");
  EXPECT_EQ(Items(), (std::vector<std::string>{"x", "y y", "z"}));
}

// A file that cannot be read keeps the items; a failed save keeps the old file.
TEST_F(ListBoxFilesTest, FailuresChangeNothing) {
  list_.AddItem("kept");
  // A missing file throws, and the list still holds its single item.
  EXPECT_THROW(Apply(R"(101("D:\missing.txt"))"), std::exception);
  EXPECT_EQ(Items(), std::vector<std::string>{"kept"});

  std::filesystem::create_directories(Host("D:\\folder"));
  EXPECT_THROW(Apply(R"(100("D:\folder"))"), std::exception);
  EXPECT_TRUE(std::filesystem::is_directory(Host("D:\\folder")));
  EXPECT_THROW(Apply(R"(100("D:\no such folder\x.txt"))"), std::exception);
}

}  // namespace
}  // namespace orvessa::app
