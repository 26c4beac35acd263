/*
 * Checks that the quit signals end the player in order, with exit code 0 and nothing left in the
 * temporary folder. The first test catches the player in the middle of extracting many large
 * embedded files. It waits for the first extracted file, freezes the process with SIGSTOP, queues
 * the quit signal and resumes it with SIGCONT, retrying when extraction was already complete. The
 * second test sends SIGHUP and SIGQUIT while a script pauses.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>

#include "integration/run_lifecycle.h"

namespace orvessa::integration {
namespace {

// Enough embedded data that the extraction can be caught between two files.
constexpr int kFiles = 24;
// 2 << 20 is 2 MiB per file, so 24 files add up to 48 MiB to extract.
constexpr std::size_t kFileSize = 2 << 20;
// Extra tries for when the whole extraction finished before SIGSTOP took effect.
constexpr int kAttempts = 3;

struct QuitSignal {
  const char* why;
  int number;
};

const QuitSignal kQuitSignals[] = {
    {"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}, {"SIGQUIT", SIGQUIT}, {"SIGINT", SIGINT}};

using SignalWhileLoadingTest = RunLifecycleTest;

// The player is frozen as soon as the first file is out, so that the signal is known to come
// while the rest are still being extracted.
TEST_F(SignalWhileLoadingTest, ExtractedFilesGoAndTheEndIsOrderly) {
  const auto file = PackWithEmbeddedFiles(kFiles, kFileSize);
  for (const QuitSignal& signal : kQuitSignals) {
    SCOPED_TRACE(signal.why);
    bool caught_loading = false;
    // Stops early once any attempt stopped the player mid-extraction.
    for (int attempt = 0; attempt < kAttempts && !caught_loading; ++attempt) {
      const auto player = StartPlayer({"--offscreen", file.string()});
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
      // A busy wait without sleeping, so SIGSTOP follows the first file as closely as possible; it
      // gives up after 30 s.
      while (ExtractedFiles() == 0 && std::chrono::steady_clock::now() < deadline) {
      }
      // Freezing the player makes the extracted count stable while it is read and judged.
      player->Signal(SIGSTOP);
      const int extracted = ExtractedFiles();
      ASSERT_GT(extracted, 0) << "nothing was extracted";
      caught_loading = extracted < kFiles;
      // Sent while the player is stopped, the signal stays pending and is delivered once SIGCONT
      // resumes it.
      player->Signal(signal.number);
      player->Signal(SIGCONT);
      const auto run = player->WaitFor(kEndsWithinMs);
      ASSERT_TRUE(run.has_value()) << "still running after " << extracted << " files";
      EXPECT_EQ(run->exit_code, 0) << run->err;
      EXPECT_EQ(ExtractedFiles(), 0);
      EXPECT_TRUE(TempEntries().empty()) << "left behind: " << TempEntries().front();
    }
    // This fails only when all three attempts found every file already out.
    EXPECT_TRUE(caught_loading) << "every extraction was over before the signal";
  }
}

TEST_F(SignalWhileLoadingTest, HangUpAndQuitEndAPlayingPresentationInOrder) {
  const auto file = PackWithEmbeddedFiles(2, 4096);
  for (const int number : {SIGHUP, SIGQUIT}) {
    SCOPED_TRACE(number);
    const auto player =
        StartPlayer({"--offscreen", "--exec", StartedThen("25(600000)"), file.string()});
    ASSERT_TRUE(WaitForStart()) << "the script never started";
    player->Signal(number);
    const auto run = player->WaitFor(kEndsWithinMs);
    ASSERT_TRUE(run.has_value()) << "still running";
    EXPECT_EQ(run->exit_code, 0) << run->err;
    EXPECT_TRUE(TempEntries().empty()) << "left behind: " << TempEntries().front();
  }
}

}  // namespace
}  // namespace orvessa::integration
