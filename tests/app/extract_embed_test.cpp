#include "app/extract_embed.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "services/temp_folder.h"

namespace orvessa::app {
namespace {

std::set<std::string> FilesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  if (!std::filesystem::exists(folder)) return names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

class ExtractEmbedTest : public testing::Test {
 protected:
  // The resources DATAE1 .. DATAEn hold "file n".
  void Extract(const std::vector<std::string>& entries, bool extract_all, int resources) {
    ExtractEmbed(
        entries, extract_all, folder(),
        [resources](std::string_view name) -> std::optional<std::string_view> {
          static const std::string kBytes[] = {"", "file 1", "file 2", "file 3", "file 4"};
          const int n = std::stoi(std::string(name.substr(5)));
          if (n > resources) return std::nullopt;
          return kBytes[n];
        },
        [this](int maximum, int position) { progress.emplace_back(maximum, position); });
  }
  std::filesystem::path folder() const { return temp.path() / "KVTEMP"; }

  services::TempFolder temp;
  std::vector<std::pair<int, int>> progress;
};

TEST_F(ExtractEmbedTest, WithoutExtractAllOnlyCursorsAreWritten) {
  Extract({"a.mp3", "hand.cur", "Busy.Ani", "x.cur.txt"}, false, 4);
  EXPECT_EQ(FilesIn(folder()), (std::set<std::string>{"hand.cur", "Busy.Ani"}));
  EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{5, 2}, {5, 3}}));
}

TEST_F(ExtractEmbedTest, ExtractAllWritesUpToTheFirstMissingResource) {
  Extract({"C:\\media\\intro.mp3", "page.htm", "gone.wav", "late.txt"}, true, 2);
  EXPECT_EQ(FilesIn(folder()), (std::set<std::string>{"intro.mp3", "page.htm"}));
  EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{5, 1}, {5, 2}}));
}

TEST_F(ExtractEmbedTest, NamesThatCouldLeaveTheFolderAreRefused) {
  for (const char* entry : {"..", "x\\..", "a/../../escape.txt", "D:"}) {
    EXPECT_FALSE(ExtractedFileName(entry)) << entry;
  }
  Extract({"a/../../escape.cur", "..", "ok.cur"}, true, 3);
  EXPECT_EQ(FilesIn(folder()), (std::set<std::string>{"ok.cur"}));
  EXPECT_EQ(FilesIn(temp.path()), (std::set<std::string>{"KVTEMP"}));
}

TEST_F(ExtractEmbedTest, DeletingTakesOnlyTheListedFiles) {
  temp.Write("KVTEMP/intro.mp3", "x");
  temp.Write("KVTEMP/LAN.tmp", "x");
  temp.Write("KVTEMP/hand.cur", "x");
  DeleteExtractedFiles({"C:\\media\\intro.mp3", "hand.cur", "never.txt"}, folder());
  EXPECT_EQ(FilesIn(folder()), (std::set<std::string>{"LAN.tmp"}));
}

}  // namespace
}  // namespace orvessa::app
