#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/general_command_fixture.h"
#include "container/appended_block.h"

namespace orvessa::app {
namespace {

std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The embedded-file list names its entries by path; the resources are numbered by entry.
TEST_F(GeneralCommandsTest, ExtractsEmbeddedFilesByEntryThenByName) {
  embedded_files_ = {"C:\\src\\intro.htm", "D:\\Media\\Song.MP3", "song.mp3"};
  build_.resources = {{"DATAE1", "<html>"},
                      {"DATAE2", "second entry"},
                      {"DATAE3", "third entry"},
                      {"DAFlogo.bmp", "BM picture"}};
  struct Case {
    const char* line;
    const char* file;
    const char* bytes;
  };
  const Case cases[] = {
      {R"(106("intro.htm","C:\out\intro.htm"))", "C:\\out\\intro.htm", "<html>"},
      // The file-name part, without regard to case; the first entry wins.
      {R"(106("SONG.mp3","C:\out\a.mp3"))", "C:\\out\\a.mp3", "second entry"},
      {R"(106("logo.bmp","C:\out\logo.bmp"))", "C:\\out\\logo.bmp", "BM picture"},
  };
  std::filesystem::create_directories(Host("C:\\out"));
  for (const Case& c : cases) {
    Run(c.line);
    EXPECT_EQ(FileBytes(Host(c.file)), c.bytes) << c.line;
  }
}

TEST_F(GeneralCommandsTest, ExtractingWhatIsNotEmbeddedFailsAndWritesNothing) {
  embedded_files_ = {"a.txt"};
  build_.resources = {{"DATAE1", "a"}};
  const std::filesystem::path kept = MakeFile("C:\\kept.txt", "old");
  EXPECT_EQ(Failure(R"(106("b.txt","C:\kept.txt"))"), "Embedded file not found.");
  EXPECT_EQ(FileBytes(kept), "old");
}

// A write that fails leaves the old file whole: a folder in the target's place cannot be
// replaced by a file.
TEST_F(GeneralCommandsTest, AFailedExtractionLeavesTheTargetAsItWas) {
  build_.resources = {{"DAFa.txt", "new"}};
  std::filesystem::create_directories(Host("C:\\taken"));
  EXPECT_FALSE(Failure(R"(106("a.txt","C:\taken"))").empty());
  EXPECT_TRUE(std::filesystem::is_directory(Host("C:\\taken")));
}

// A player executable: an image, then a block with the splash switch and the free text.
class ExecutableDataTest : public GeneralCommandsTest {
 protected:
  std::filesystem::path Executable(const std::string& windows_path, const std::string& block) {
    const std::filesystem::path file = MakeFile(windows_path, "MZ image bytes");
    EXPECT_TRUE(container::AppendBlock(file, block));
    return file;
  }
  std::string Block(const std::filesystem::path& file) {
    std::string block;
    EXPECT_TRUE(container::ReadAppendedBlock(file, block));
    return block;
  }
};

TEST_F(ExecutableDataTest, StoresTheFreeTextAndReadsItBack) {
  struct Case {
    const char* why;
    std::string block;
    std::string text;
    std::string stored;
    std::string read_back;
  };
  const Case cases[] = {
      {"the splash switch stays", "1old", "new text", "1new text", "new text\r\n"},
      {"a shorter text leaves the old end", "0a long old text", "NEW", "0NEWong old text",
       "NEWong old text\r\n"},
      {"lines come back with CR LF", "0", "one\rtwo", "0one\rtwo", "one\r\ntwo\r\n"},
  };
  for (const Case& c : cases) {
    const std::filesystem::path file = Executable("C:\\player.exe", c.block);
    Run("$t=\"" + c.text + "\"");
    Run(R"(107("C:\player.exe",$t))");
    EXPECT_EQ(Block(file), c.stored) << c.why;
    Run(R"($back=31("C:\player.exe"))");
    EXPECT_EQ(Text("back"), c.read_back) << c.why;
    std::filesystem::remove(file);
  }
}

TEST_F(ExecutableDataTest, RefusesFilesThatAreNoPlayerExecutable) {
  const std::filesystem::path other = Executable("C:\\other.exe", "Xtext");
  const std::string before = FileBytes(other);
  EXPECT_EQ(Failure(R"(107("C:\other.exe","new"))"),
            "This file is not an Orvessa executable file.");
  EXPECT_EQ(FileBytes(other), before);

  // A trailer below 4 is a damaged file.
  MakeFile("C:\\damaged.exe", std::string("MZ\x02\x00\x00\x00", 6));
  EXPECT_EQ(Failure(R"(107("C:\damaged.exe","new"))"), "Failed to set data.");

  // Without a block there is nothing to write into, and nothing fails.
  const std::filesystem::path plain = MakeFile("C:\\plain.exe", "MZ\xff\xff\xff\xff");
  EXPECT_EQ(Failure(R"(107("C:\plain.exe","new"))"), "");
  EXPECT_EQ(FileBytes(plain), "MZ\xff\xff\xff\xff");
}

}  // namespace
}  // namespace orvessa::app
