/*
 * Checks that each player run gets its own folder in the shared temporary folder. A second run
 * beside a busy first one sees its own [temp] path and leaves the first one's extracted file in
 * place. A run killed with SIGKILL leaves its folder behind, and the next start of any
 * presentation removes it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <fstream>

#include "integration/run_lifecycle.h"

namespace orvessa::integration {
namespace {

namespace fs = std::filesystem;

using RunFoldersTest = RunLifecycleTest;

// The busy part handed to StartedThen. The first run stays in it until the test ends the run with
// SIGTERM or SIGKILL.
constexpr const char* kHoldOn = "25(600000)";

TEST_F(RunFoldersTest, TwoRunsAtOnceKeepToTheirOwnFiles) {
  const auto file = PackWithEmbeddedFiles(1, 100);
  const auto first = StartPlayer({"--offscreen", "--exec", StartedThen(kHoldOn), file.string()});
  ASSERT_TRUE(WaitForStart()) << "the first run never started";
  // Exactly one entry, the first run's folder, with its extracted file under KVTEMP.
  const std::vector<fs::path> first_folder = TempEntries();
  ASSERT_EQ(first_folder.size(), 1u);
  const fs::path first_file = first_folder[0] / "KVTEMP" / "file1.bin";
  ASSERT_TRUE(fs::exists(first_file));

  const ProcessResult second = Play(
      file, {"--print-vars", "--exec", "$temp=\"[temp]\"\n!had=@15%(\"[temp]KVTEMP\\file1.bin\")"});
  EXPECT_EQ(second.exit_code, 0) << second.err;
  auto vars = PrintedVariables(second.out);
  EXPECT_EQ(vars["!had"], "True");
  // [temp] must expand to C:\windows\Temp\orvessa- followed by digits, a dash, six letters or
  // digits and a backslash, with a folder name different from the first run's.
  EXPECT_THAT(vars["$temp"],
              testing::MatchesRegex(R"(C:\\windows\\Temp\\orvessa-[0-9]+-[A-Za-z0-9]{6}\\)"));
  EXPECT_NE(vars["$temp"], "C:\\windows\\Temp\\" + first_folder[0].filename().string() + "\\");

  EXPECT_TRUE(fs::exists(first_file)) << "the second run deleted the first one's file";
  // The ended second run has removed its own folder, so only the first run's folder remains.
  EXPECT_EQ(TempEntries(), first_folder) << "the second run's folder stayed";
  first->Signal(SIGTERM);
  const auto first_end = first->WaitFor(kEndsWithinMs);
  ASSERT_TRUE(first_end.has_value()) << "still running";
  EXPECT_EQ(first_end->exit_code, 0) << first_end->err;
  EXPECT_TRUE(TempEntries().empty());
}

TEST_F(RunFoldersTest, TheNextStartRemovesTheFolderOfAKilledRun) {
  const auto file = PackWithEmbeddedFiles(1, 100);
  const auto killed = StartPlayer({"--offscreen", "--exec", StartedThen(kHoldOn), file.string()});
  ASSERT_TRUE(WaitForStart()) << "the killed run never started";
  killed->Signal(SIGKILL);
  ASSERT_TRUE(killed->WaitFor(kEndsWithinMs).has_value());
  ASSERT_EQ(ExtractedFiles(), 1) << "a killed run cannot clean up";

  // Any presentation sweeps, also one that extracts nothing.
  const ProcessResult next = Play(Pack(ProjectJson({PageJson("Main", 200, 100)})));
  EXPECT_EQ(next.exit_code, 0) << next.err;
  EXPECT_TRUE(TempEntries().empty()) << "left behind: " << TempEntries().front();
}

}  // namespace
}  // namespace orvessa::integration
