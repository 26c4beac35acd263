#include <gtest/gtest.h>
#include <signal.h>

#include "integration/run_lifecycle.h"

namespace orvessa::integration {
namespace {

constexpr int kQuitAfterMs = 700;

struct BusyScript {
  const char* why;
  const char* text;
};

// Each keeps the main thread from ever returning to the event loop.
const BusyScript kBusyScripts[] = {
    {"an endless While with a body", "120(1=1)\n#x=#x+1\n1"},
    {"an endless While with an empty body", "120(1=1)\n1"},
    {"an endless For", "2(#i=1,1000000000000)\n#x=#x+1\n1"},
    {"a Pause of ten minutes", "25(600000)"},
};

struct Ender {
  const char* why;
  int signal;  // 0: the timed quit
};

const Ender kEnders[] = {{"--quit-after", 0}, {"SIGINT", SIGINT}, {"SIGTERM", SIGTERM}};

class BusyScriptTest : public RunLifecycleTest {
 protected:
  // Starts the player with `options` and the busy script, ends it as `ender` says and checks
  // that it ended in order: in time, exit code 0, the variables printed, the line after the busy
  // part never run. Notes how many files were out while it played.
  void ExpectOrderlyEnd(std::vector<std::string> options, const BusyScript& script,
                        const Ender& ender) {
    SCOPED_TRACE(std::string(script.why) + ", ended by " + ender.why);
    options.insert(options.begin(),
                   {"--offscreen", "--print-vars", "--exec", StartedThen(script.text)});
    if (!ender.signal) {
      options.insert(options.begin(), {"--quit-after", std::to_string(kQuitAfterMs)});
    }
    const auto player = StartPlayer(options);
    ASSERT_TRUE(WaitForStart()) << "the script never started";
    extracted_while_playing = ExtractedFiles();
    if (ender.signal) player->Signal(ender.signal);
    const auto run = player->WaitFor(kEndsWithinMs + (ender.signal ? 0 : kQuitAfterMs));
    ASSERT_TRUE(run.has_value()) << "still running";
    EXPECT_EQ(run->exit_code, 0) << run->err;
    const auto vars = PrintedVariables(run->out);
    EXPECT_EQ(vars.count("#before"), 1u) << run->out;
    EXPECT_EQ(vars.count("#after"), 0u) << run->out;
  }

  int extracted_while_playing = -1;
};

TEST_F(BusyScriptTest, SignalsAndTheTimedQuitEndAPresentationInOrder) {
  const auto file = PackWithEmbeddedFiles(2, 4096);
  for (const BusyScript& script : kBusyScripts) {
    for (const Ender& ender : kEnders) {
      ExpectOrderlyEnd({file.string()}, script, ender);
      EXPECT_EQ(extracted_while_playing, 2);
      EXPECT_TRUE(TempEntries().empty()) << "left behind: " << TempEntries().front();
    }
  }
}

TEST_F(BusyScriptTest, SignalsAndTheTimedQuitEndTheBlankConsoleInOrder) {
  for (const BusyScript& script : kBusyScripts) {
    for (const Ender& ender : kEnders) ExpectOrderlyEnd({"--empty"}, script, ender);
  }
}

}  // namespace
}  // namespace orvessa::integration
