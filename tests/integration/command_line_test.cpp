#include <gtest/gtest.h>

#include <algorithm>

#include "integration/player_fixture.h"

namespace orvessa::integration {
namespace {

TEST(CommandLine, BothProgramsNameTheirVersion) {
  for (const auto& [program, name] : {std::pair{kPlayer, "orvessa"}, {kPack, "orvessa-pack"}}) {
    const auto run = RunProcess(program, {"--version"});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.out, std::string(name) + " " + ORVESSA_VERSION + "\n");
  }
}

TEST(CommandLine, HelpListsTheOptionsOnStandardOutput) {
  const auto run = RunProcess(kPlayer, {"--help"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_TRUE(run.err.empty()) << run.err;
  for (const char* option : {"--offscreen", "--version", "--dump", "--screenshot"}) {
    EXPECT_NE(run.out.find(option), std::string::npos) << option;
  }
}

TEST_F(PlayerTest, WithoutADisplayThePlayerSaysSoInOneLine) {
  auto environment = PlayerEnvironment();
  environment["QT_QPA_PLATFORM"] = "";
  environment["DISPLAY"] = "";
  environment["WAYLAND_DISPLAY"] = "";
  const auto run = RunProcess(kPlayer, {ORVESSA_DEMO_EXE}, environment);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_NE(run.err.find("no display"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("--offscreen"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace orvessa::integration
