/*
 * Runs packed presentations whose --exec scripts send media-control strings through command 39. It
 * reads back what the player prints: the variables from --print-vars on stdout and, with --debug
 * media, the media channel's lines on stderr.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "integration/player_fixture.h"
#include "media_fixtures/media_fixtures.h"

namespace orvessa::integration {
namespace {

using MciCommandTest = PlayerTest;

// A second of sound holds the script for a second at least. Twenty seconds of it outlast the
// run: the wait wakes when the application ends, and the script goes no further.
TEST_F(MciCommandTest, PlayWaitHoldsTheScriptUntilTheSoundEndsOrTheRunDoes) {
  const auto file = Pack(
      ProjectJson({PageJson("Main", 200, 100)}),
      {{"second.wav", media_fixtures::PcmWav(1000)}, {"long.wav", media_fixtures::PcmWav(20000)}});
  // Each run opens the sound as Snd, plays it with wait, then sets #after and quits with 9(); the
  // time is measured around the whole process, start-up included.
  const auto timed_run = [&](const char* sound, int quit_after_ms) {
    const std::string script = std::string("39(\"open [src]project\\") + sound +
                               " type waveaudio alias Snd\")\n39(\"play SND wait\")\n#after=1\n9()";
    const auto start = std::chrono::steady_clock::now();
    const ProcessResult run = Play(file, {"--exec", script, "--print-vars"}, quit_after_ms);
    return std::pair(run, std::chrono::steady_clock::now() - start);
  };

  // With a 15 s limit the one-second sound ends first, so the script reaches #after and 9() ends
  // the run with code 0.
  const auto [ended, ended_took] = timed_run("second.wav", 15000);
  EXPECT_EQ(ended.exit_code, 0) << ended.err;
  EXPECT_EQ(PrintedVariables(ended.out)["#after"], "1") << ended.out;
  EXPECT_GE(ended_took, std::chrono::seconds(1)) << ended.err;

  // The 500 ms limit falls inside the 20 s sound: the run ends while the play still waits, #after
  // is never printed, and far less than the sound's length passes.
  const auto [cut, cut_took] = timed_run("long.wav", 500);
  EXPECT_EQ(cut.exit_code, 0) << cut.err;
  EXPECT_EQ(PrintedVariables(cut.out).count("#after"), 0u) << cut.out;
  EXPECT_LT(cut_took, std::chrono::seconds(10));
}

TEST_F(MciCommandTest, StringsItCannotCarryOutReachOnlyTheMediaChannel) {
  const auto file = Pack(ProjectJson({PageJson("Main", 200, 100)}));
  const ProcessResult run =
      Play(file,
           {"--debug", "media", "--exec",
            "39(\"status snd mode\")\n39(\"play nothere\")\n"
            "39(\"open missing.wav alias m\")\n39(\"set cdaudio door open\")\n#after=1\n9()",
            "--print-vars"},
           10000);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(PrintedVariables(run.out)["#after"], "1") << run.out;
  // Each string fails in its own way, yet none stops the script: status is not carried out,
  // nothere was never opened, missing.wav is not in the package, and the door needs a removable
  // drive.
  for (const char* line : {
           "[media] STUB: media-control string \"status snd mode\"",
           "[media] play nothere: the alias nothere is not open",
           "[media] open missing.wav alias m: Cannot open the media file missing.wav",
           // The test's presentation lies on a fixed disk.
           "[media] door: the presentation's drive is no removable drive",
       }) {
    EXPECT_NE(run.err.find(line), std::string::npos) << line << " not in:\n" << run.err;
  }
}

}  // namespace
}  // namespace orvessa::integration
