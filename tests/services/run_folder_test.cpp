/*
 * Tests RunFolder and RemoveAbandonedRunFolders. Each RunFolder creates a uniquely named folder
 * under a shared folder, and the sweep deletes only run folders whose owner is gone. It leaves
 * live runs, other names, plain files and symbolic links alone, and never follows links out of the
 * shared folder. A forked child killed by SIGKILL shows that a dead process's folder becomes
 * sweepable.
 */
#include "services/run_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>

#include "temp_folder.h"

namespace orvessa::services {
namespace {

namespace fs = std::filesystem;

// Uses symlink_status so a link counts as present even when its target is missing, and the link
// itself is what is checked.
bool Exists(const fs::path& path) {
  return fs::exists(fs::symlink_status(path));
}

class RunFolderTest : public testing::Test {
 protected:
  TempFolder folder_;
  // The fixture does not create this folder; most tests create it, and the missing-folder test
  // relies on its absence.
  fs::path shared_ = folder_.path() / "Temp";
  // A folder outside the shared one whose file must survive every sweep; links point here to test
  // that nothing is followed.
  fs::path outside_ = folder_.Write("outside/keep.txt", "not ours").parent_path();
};

TEST_F(RunFolderTest, EveryRunGetsAFolderOfItsOwnThatTheSweepLeavesAlone) {
  fs::create_directories(shared_);
  RunFolder first(shared_);
  RunFolder second(shared_);
  EXPECT_NE(first.Path(), second.Path());
  for (const RunFolder* run : {&first, &second}) {
    EXPECT_TRUE(fs::is_directory(run->Path()));
    EXPECT_EQ(run->Path().parent_path(), shared_);
    // A run folder is named "orvessa-", the creating process id, "-", and six letters or digits.
    EXPECT_THAT(run->Name(),
                testing::MatchesRegex("orvessa-" + std::to_string(::getpid()) + "-[A-Za-z0-9]{6}"));
  }
  folder_.Write(first.Path() / "KVTEMP/file.bin", "in use");
  // Both runs are alive in this process, so the sweep removes nothing and the file inside the
  // first stays.
  EXPECT_EQ(RemoveAbandonedRunFolders(shared_), 0);
  EXPECT_TRUE(fs::exists(first.Path() / "KVTEMP/file.bin"));
  EXPECT_TRUE(fs::is_directory(second.Path()));
}

TEST_F(RunFolderTest, TheSweepTakesOnlyAbandonedRunFoldersAndFollowsNoLinks) {
  fs::create_directories(shared_);
  fs::path abandoned;
  {
    // The run ends at the end of this scope; its path is then filled with files and links so the
    // sweep has real content to remove.
    const RunFolder ended(shared_);
    abandoned = ended.Path();
  }
  folder_.Write(abandoned / "KVTEMP/big.bin", std::string(1 << 16, 'x'));
  fs::create_directory_symlink(outside_, abandoned / "KVTEMP/escape");
  fs::create_symlink(outside_ / "keep.txt", abandoned / "file-link");
  const RunFolder live(shared_);
  struct Kept {
    const char* why;
    fs::path path;
  } kept[] = {
      {"a live run", live.Path()},
      {"not a run's name", folder_.Write("Temp/orvessa-backup/mine.txt", "user's")},
      {"a run's name on a file", folder_.Write("Temp/orvessa-12-abcdef", "user's")},
      {"a run's name with a seventh letter", folder_.Write("Temp/orvessa-12-abcdefg/x", "")},
      {"another program's folder", folder_.Write("Temp/other-12-abcdef/x", "")},
      {"outside, behind a link", outside_ / "keep.txt"},
  };
  // A link with a run's name must be kept, along with what it points to.
  fs::create_directory_symlink(outside_, shared_ / "orvessa-13-linked");

  // Only the one abandoned folder counts; each kept entry fails to match in one respect.
  EXPECT_EQ(RemoveAbandonedRunFolders(shared_), 1);
  EXPECT_FALSE(Exists(abandoned));
  for (const Kept& k : kept) EXPECT_TRUE(Exists(k.path)) << k.why;
  EXPECT_TRUE(Exists(shared_ / "orvessa-13-linked"));
}

TEST_F(RunFolderTest, RemoveDeletesTheRunsOwnFolderButNothingItLinksTo) {
  fs::create_directories(shared_);
  // The optional builds the RunFolder in place, and Remove is then called on the live object.
  std::optional<RunFolder> run(std::in_place, shared_);
  folder_.Write(run->Path() / "KVTEMP/a.txt", "1");
  fs::create_directory_symlink(outside_, run->Path() / "KVTEMP/escape");
  EXPECT_TRUE(run->Remove());
  EXPECT_FALSE(Exists(run->Path()));
  EXPECT_TRUE(fs::exists(outside_ / "keep.txt"));
  // After Remove nothing is left for the sweep.
  EXPECT_EQ(RemoveAbandonedRunFolders(shared_), 0);
}

TEST_F(RunFolderTest, TheKernelReleasesTheFolderOfAKilledProcess) {
  fs::create_directories(shared_);
  int name_pipe[2];
  int hold_pipe[2];
  ASSERT_EQ(::pipe(name_pipe), 0);
  ASSERT_EQ(::pipe(hold_pipe), 0);
  // name_pipe carries the folder name to the parent, and hold_pipe keeps the child alive until the
  // parent closes its write end.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child holds a run folder until the parent closes its pipe, then dies unannounced.
    ::close(hold_pipe[1]);
    try {
      const RunFolder run(shared_);
      const std::string name = run.Name();
      // SIGKILL right after the read skips the destructor, so the folder stays on disk.
      [[maybe_unused]] auto written = ::write(name_pipe[1], name.data(), name.size());
      char byte;
      [[maybe_unused]] auto read = ::read(hold_pipe[0], &byte, 1);
      ::kill(::getpid(), SIGKILL);
    } catch (...) {
    }
    ::_exit(1);
  }
  ::close(name_pipe[1]);
  ::close(hold_pipe[0]);
  // One byte is kept back so the name stays NUL-terminated. If the child failed before writing,
  // the read returns 0 and the assertion fails.
  char name[64] = {};
  ASSERT_GT(::read(name_pipe[0], name, sizeof name - 1), 0);
  ::close(name_pipe[0]);
  const fs::path folder = shared_ / name;

  // While the child lives, its folder is not abandoned.
  EXPECT_EQ(RemoveAbandonedRunFolders(shared_), 0) << "the other process still lives";
  EXPECT_TRUE(fs::is_directory(folder));
  ::close(hold_pipe[1]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_TRUE(fs::is_directory(folder)) << "a kill leaves the folder";
  // After the kill the sweep removes exactly that folder.
  EXPECT_EQ(RemoveAbandonedRunFolders(shared_), 1);
  EXPECT_FALSE(Exists(folder));
}

// Both the constructor and the sweep throw when the shared folder does not exist.
TEST_F(RunFolderTest, AMissingSharedFolderIsAnError) {
  EXPECT_THROW(RunFolder{shared_}, std::system_error);
  EXPECT_THROW(RemoveAbandonedRunFolders(shared_), std::system_error);
}

}  // namespace
}  // namespace orvessa::services
