/*
 * Tests SettingsFileObject against real files in a temporary folder. Read and Write fail with a
 * fixed message until Open names a file. A missing file reads as empty and the first Write creates
 * it. A change made on disk shows at the next Read. A failed write keeps the old bytes and leaves
 * no stray file, and writes from several threads all reach the file. Open takes the real path and,
 * as its second argument, the name that error messages show.
 */
#include "services/settings_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <string>
#include <thread>
#include <vector>

#include "temp_folder.h"

namespace orvessa::services {
namespace {

// Runs the action and returns the text of any std::exception it throws, or "no error" when it
// returns normally, so tests can compare messages with EXPECT_EQ.
std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "no error";
}

// Writes past `bytes` fail with EFBIG while it lives, as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // By default SIGXFSZ ends the process when a write passes the limit. Ignoring it makes the
    // write fail with EFBIG instead. The previous handler is kept for the destructor.
    old_handler_ = ::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &old_);
    // Only the soft limit drops; the hard limit keeps its old value so the destructor can raise
    // the soft limit back.
    const rlimit limit{bytes, old_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Puts back the saved limit and signal handler, ending the full-disk condition for the writes
  // that follow.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    ::signal(SIGXFSZ, old_handler_);
  }

 private:
  rlimit old_{};
  sighandler_t old_handler_;
};

TEST(SettingsFileTest, NothingWorksBeforeAFileIsNamed) {
  SettingsFileObject settings;
  // Read and Write must both throw exactly this text, which names the command by number.
  const char* expected = "No settings file is open: command 102 names one first";
  EXPECT_EQ(ErrorOf([&] { settings.Read("a", "k"); }), expected);
  EXPECT_EQ(ErrorOf([&] { settings.Write("a", "k", "v"); }), expected);
}

TEST(SettingsFileTest, AMissingFileReadsAsEmptyAndTheFirstWriteMakesIt) {
  TempFolder folder;
  SettingsFileObject settings;
  settings.Open(folder.path() / "new.ini", "new.ini");
  EXPECT_EQ(settings.Read("a", "k"), std::nullopt);
  settings.Write("a", "k", "v");
  // A section is written as a "[name]" line followed by "key=value" lines, each ending in CR LF.
  // FileNamesIn confirms that no temporary file is left beside it.
  EXPECT_EQ(ReadFileBytes(folder.path() / "new.ini"), "[a]\r\nk=v\r\n");
  EXPECT_EQ(FileNamesIn(folder.path()), std::set<std::string>{"new.ini"});
}

TEST(SettingsFileTest, AChangeOnDiskIsSeenAtTheNextRead) {
  TempFolder folder;
  const auto file = folder.Write("s.ini", "[a]\r\nk=1\r\n");
  SettingsFileObject settings;
  settings.Open(file, "s.ini");
  EXPECT_EQ(settings.Read("a", "k"), "1");
  folder.Write("s.ini", "[a]\r\nk=22\r\n");  // another size, so even a coarse clock sees it
  EXPECT_EQ(settings.Read("a", "k"), "22");
  settings.Write("a", "other", "x");
  // Write builds on the contents it just reread, so the new key follows k=22 rather than the first
  // k=1.
  EXPECT_EQ(ReadFileBytes(file), "[a]\r\nk=22\r\nother=x\r\n");
}

TEST(SettingsFileTest, AFailedWriteLeavesTheOldFileAndNoPartialOne) {
  TempFolder folder;
  const std::string old_bytes = "[a]\r\nk=short\r\n";
  const auto file = folder.Write("s.ini", old_bytes);
  SettingsFileObject settings;
  settings.Open(file, "C:\\s.ini");
  {
    // The old file is 14 bytes, so the limit is 18. The new contents, "[a]\r\nk=" plus 100 x's
    // plus CR LF, come to 109 bytes and cannot fit.
    FileSizeLimit limit(old_bytes.size() + 4);
    EXPECT_EQ(ErrorOf([&] { settings.Write("a", "k", std::string(100, 'x')); }),
              "Unable to write to C:\\s.ini");
  }
  // The 14 old bytes are intact and s.ini is the only entry, so neither the file nor the folder
  // holds a partial result.
  EXPECT_EQ(ReadFileBytes(file), old_bytes);
  EXPECT_EQ(FileNamesIn(folder.path()), std::set<std::string>{"s.ini"});
  EXPECT_EQ(settings.Read("a", "k"), "short");  // the failed value is not kept either

  // Reopening points the same object at another file. The error below quotes this shown name, not
  // the real path.
  settings.Open(folder.path() / "missing" / "s.ini", "missing\\s.ini");
  EXPECT_EQ(ErrorOf([&] { settings.Write("a", "k", "v"); }), "Unable to write to missing\\s.ini");
  // Write does not create missing folders.
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "missing"));
}

TEST(SettingsFileTest, WritesFromSeveralThreadsAllArrive) {
  TempFolder folder;
  SettingsFileObject settings;
  settings.Open(folder.path() / "s.ini", "s.ini");
  constexpr int kThreads = 4;
  constexpr int kWrites = 25;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&settings, t] {
      for (int i = 0; i < kWrites; ++i) {
        // Each thread has its own section, t0 to t3, with keys k0 to k24: 100 writes in all, every
        // one of which must survive.
        settings.Write("t" + std::to_string(t), "k" + std::to_string(i), std::to_string(i));
      }
    });
  }
  for (auto& thread : threads) thread.join();
  // A separate object reads the file from disk, so the checks see what reached the file rather
  // than what the writing object holds.
  SettingsFileObject fresh;
  fresh.Open(folder.path() / "s.ini", "s.ini");
  for (int t = 0; t < kThreads; ++t) {
    for (int i = 0; i < kWrites; ++i) {
      EXPECT_EQ(fresh.Read("t" + std::to_string(t), "k" + std::to_string(i)), std::to_string(i));
    }
  }
}

}  // namespace
}  // namespace orvessa::services
