/*
 * Tests ReplacementFile, which gathers written bytes in a partial file beside the target. Commit
 * replaces the target, keeping its mode, while destruction without Commit deletes the partial file
 * and leaves the target untouched.
 */
#include "services/replacement_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "temp_folder.h"

namespace orvessa::services {
namespace {

// The stat result is not checked; the zeroed struct gives mode 0 on failure. The mask keeps
// permission and special bits and drops the file type.
mode_t ModeOf(const std::filesystem::path& file) {
  struct stat status {};
  ::stat(file.c_str(), &status);
  return status.st_mode & 07777;
}

TEST(ReplacementFileTest, TheTargetChangesOnlyAtCommitAndKeepsItsMode) {
  TempFolder folder;
  const auto target = folder.Write("file.txt", "old");
  ::chmod(target.c_str(), 0640);
  {
    ReplacementFile replacement(target);
    replacement.Write("new ");
    replacement.Write("content");
    EXPECT_EQ(ReadFileBytes(target), "old");
    EXPECT_EQ(FileNamesIn(folder.path()).size(), 2u);  // the partial file beside it
    replacement.Commit();
  }
  EXPECT_EQ(ReadFileBytes(target), "new content");
  // The 0640 set before the replacement must carry over to the new content.
  EXPECT_EQ(ModeOf(target), 0640u);
  EXPECT_EQ(FileNamesIn(folder.path()), std::set<std::string>{"file.txt"});
}

TEST(ReplacementFileTest, WithoutCommitNothingChangesAndNothingStays) {
  TempFolder folder;
  const auto target = folder.Write("file.txt", "old");
  {
    ReplacementFile replacement(target);
    replacement.Write("abandoned");
  }
  EXPECT_EQ(ReadFileBytes(target), "old");
  EXPECT_EQ(FileNamesIn(folder.path()), std::set<std::string>{"file.txt"});
  try {
    // A target whose folder does not exist throws std::system_error with ENOENT from the
    // constructor.
    ReplacementFile missing(folder.path() / "no" / "file.txt");
    ADD_FAILURE() << "no error";
  } catch (const std::system_error& error) {
    EXPECT_EQ(error.code().value(), ENOENT);
  }
  // A failed construction leaves no partial file behind.
  EXPECT_EQ(FileNamesIn(folder.path()), std::set<std::string>{"file.txt"});
}

}  // namespace
}  // namespace orvessa::services
