/*
 * Tests ExtractEmbed, which walks a list of embedded entries, takes entry n from resource DATAEn,
 * writes it into a KVTEMP folder under its plain file name and reports progress. Without
 * extract-all it writes only cursors. The walk checks free space first, refuses names that could
 * leave the folder or that hold control characters, and replaces links instead of writing through
 * them. DeleteExtractedFiles removes only the listed names.
 */
#include "app/extract_embed.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "services/temp_folder.h"

namespace orvessa::app {
namespace {

class ExtractEmbedTest : public testing::Test {
 protected:
  // The resources DATAE1 .. DATAEn hold "file n"; the disk has plenty of room unless told.
  void Extract(const std::vector<std::string>& entries, bool extract_all, int resources,
               const services::FreeSpaceQuery& free_space = services::FreeSpace) {
    // ExtractEmbed gets the fixture's resource lookup, a progress callback that records each
    // (maximum, position) pair, and the free-space query.
    ExtractEmbed(
        entries, extract_all, folder(),
        [resources](std::string_view name) -> std::optional<std::string_view> {
          static const std::string kBytes[] = {"", "file 1", "file 2", "file 3", "file 4"};
          // The number is read after the five letters "DATAE", so "DATAE3" gives 3 and the text
          // "file 3". A number above `resources` answers nullopt, like a missing resource.
          const int n = std::stoi(std::string(name.substr(5)));
          if (n > resources) return std::nullopt;
          return kBytes[n];
        },
        [this](int maximum, int position) { progress.emplace_back(maximum, position); },
        free_space);
  }
  std::filesystem::path folder() const { return temp.path() / "KVTEMP"; }

  services::TempFolder temp;
  std::vector<std::pair<int, int>> progress;
};

TEST_F(ExtractEmbedTest, WithoutExtractAllOnlyCursorsAreWritten) {
  Extract({"a.mp3", "hand.cur", "Busy.Ani", "x.cur.txt"}, false, 4);
  EXPECT_EQ(services::FileNamesIn(folder()), (std::set<std::string>{"hand.cur", "Busy.Ani"}));
  // Four entries give a maximum of 5, one more than the entry count. The positions 2 and 3 are the
  // 1-based places of the two cursors. ".Ani" counts in any case, while "x.cur.txt" ends in .txt
  // and is left out.
  EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{5, 2}, {5, 3}}));
}

TEST_F(ExtractEmbedTest, ExtractAllWritesUpToTheFirstMissingResource) {
  Extract({"C:\\media\\intro.mp3", "page.htm", "gone.wav", "late.txt"}, true, 2);
  EXPECT_EQ(services::FileNamesIn(folder()), (std::set<std::string>{"intro.mp3", "page.htm"}));
  // Only two resources exist, so the third entry stops the walk and late.txt is never reached. The
  // "C:\media\" prefix is dropped, and the file is written as intro.mp3.
  EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{5, 1}, {5, 2}}));
}

TEST_F(ExtractEmbedTest, NamesThatCouldLeaveTheFolderAreRefused) {
  // These are the name ".." alone, ".." after a folder, a climb out through "..", and a bare
  // drive.
  for (const char* entry : {"..", "x\\..", "a/../../escape.txt", "D:"}) {
    EXPECT_FALSE(ExtractedFileName(entry)) << entry;
  }
  Extract({"a/../../escape.cur", "..", "ok.cur"}, true, 3);
  EXPECT_EQ(services::FileNamesIn(folder()), (std::set<std::string>{"ok.cur"}));
  // Only KVTEMP is left in the temporary folder, so nothing escaped into it.
  EXPECT_EQ(services::FileNamesIn(temp.path()), (std::set<std::string>{"KVTEMP"}));
}

// A NUL would cut the name short ("nul"), escapes would reach terminals and listings.
TEST_F(ExtractEmbedTest, NamesWithControlCharactersAreRefused) {
  const std::vector<std::string> entries = {std::string("nul\0tail.txt", 12), "esc\x1B[31m.cur",
                                            "del\x7F.cur", "tab\t.cur"};
  for (const std::string& entry : entries) EXPECT_FALSE(ExtractedFileName(entry)) << entry;
  Extract({entries[0], entries[1], "ok.txt"}, true, 3);
  EXPECT_EQ(services::FileNamesIn(folder()), (std::set<std::string>{"ok.txt"}));
  // Refused names still advance the progress. Three entries give a maximum of 4 and positions 1 to
  // 3, though only the third entry was written.
  EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{4, 1}, {4, 2}, {4, 3}}));
}

// Scripts know the files by these names, so one the disk cannot hold is left out, not renamed.
TEST_F(ExtractEmbedTest, ANameTooLongForTheDiskIsLeftOutAndTheRestWritten) {
  const std::string long_name = std::string(300, 'a') + ".txt";
  // The name is 304 bytes, past the 255-byte name limit common on Linux file systems. The next
  // entry is still written.
  Extract({long_name, "after.txt"}, true, 2);
  EXPECT_EQ(services::FileNamesIn(folder()), (std::set<std::string>{"after.txt"}));
}

TEST_F(ExtractEmbedTest, LinksInTheFolderAreReplacedNotWrittenThrough) {
  const auto outside = temp.Write("outside.txt", "precious");
  std::filesystem::create_directories(folder());
  // One symbolic link and one hard link point at the same outside file. Writing through either one
  // would change "precious".
  std::filesystem::create_symlink(outside, folder() / "intro.mp3");
  std::filesystem::create_hard_link(outside, folder() / "page.htm");
  Extract({"intro.mp3", "page.htm"}, true, 2);
  EXPECT_EQ(services::ReadFileBytes(outside), "precious");
  EXPECT_FALSE(std::filesystem::is_symlink(folder() / "intro.mp3"));
  EXPECT_EQ(services::ReadFileBytes(folder() / "intro.mp3"), "file 1");
  EXPECT_EQ(services::ReadFileBytes(folder() / "page.htm"), "file 2");
}

// The player names the folder itself, so a link in its place was planted: it is not used at all.
TEST_F(ExtractEmbedTest, AFolderThatIsALinkIsNeitherWrittenNorCleanedThrough) {
  const auto elsewhere = temp.path() / "elsewhere";
  temp.Write("elsewhere/intro.mp3", "precious");
  std::filesystem::create_directory_symlink(elsewhere, folder());
  Extract({"intro.mp3", "new.txt"}, true, 2);
  // Both the extraction and the deletion go through the linked folder. Afterwards elsewhere still
  // holds only its own unchanged file, so new.txt was not written there either.
  DeleteExtractedFiles({"intro.mp3"}, folder());
  EXPECT_EQ(services::FileNamesIn(elsewhere), (std::set<std::string>{"intro.mp3"}));
  EXPECT_EQ(services::ReadFileBytes(elsewhere / "intro.mp3"), "precious");
}

// Only what the walk writes counts: here the one cursor of 6 bytes, not the sound.
TEST_F(ExtractEmbedTest, NothingIsWrittenWhenTheFilesWouldNotLeaveTheMarginFree) {
  std::vector<std::filesystem::path> asked;
  // Builds a query that always reports a fixed free amount and records each folder it is asked
  // about.
  const auto free_space = [&asked](std::uintmax_t free) {
    return [&asked, free](const std::filesystem::path& folder) {
      asked.push_back(folder);
      return std::optional<std::uintmax_t>(free);
    };
  };
  try {
    // The free space is the margin plus 5, one byte short of the 6 bytes of "file 2". That is the
    // cursor, the only entry written without extract-all. The error is thrown before any file or
    // progress.
    Extract({"a.mp3", "hand.cur"}, false, 2, free_space(services::kFreeSpaceMargin + 5));
    FAIL() << "extracted without room";
  } catch (const std::runtime_error& error) {
    // The message gives the bytes needed and the free space in MB to one decimal.
    EXPECT_NE(std::string(error.what()).find("take 6 bytes, 64.0 MB is free"), std::string::npos)
        << error.what();
  }
  EXPECT_EQ(services::FileNamesIn(folder()), std::set<std::string>{});
  EXPECT_TRUE(progress.empty());
  // Free space is asked for once, and for the KVTEMP folder itself.
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], folder());

  // The margin plus exactly 6 bytes is enough, so the check allows equality.
  Extract({"a.mp3", "hand.cur"}, false, 2, free_space(services::kFreeSpaceMargin + 6));
  EXPECT_EQ(services::FileNamesIn(folder()), (std::set<std::string>{"hand.cur"}));
}

TEST_F(ExtractEmbedTest, DeletingTakesOnlyTheListedFiles) {
  temp.Write("KVTEMP/intro.mp3", "x");
  temp.Write("KVTEMP/LAN.tmp", "x");
  temp.Write("KVTEMP/hand.cur", "x");
  // Entries are cut to their file names, so the Windows path removes intro.mp3. The absent
  // never.txt causes no error, and the unlisted LAN.tmp stays.
  DeleteExtractedFiles({"C:\\media\\intro.mp3", "hand.cur", "never.txt"}, folder());
  EXPECT_EQ(services::FileNamesIn(folder()), (std::set<std::string>{"LAN.tmp"}));
}

}  // namespace
}  // namespace orvessa::app
