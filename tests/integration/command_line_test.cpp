/*
 * Runs the player and the pack tool as separate processes to check their command lines. Both name
 * their version, and --help lists options on stdout with stderr empty. Without any display, the
 * player fails with one line naming the problem and --offscreen. A copy of the player away from
 * its modules still dumps and extracts, but exits 1 when asked to play.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "integration/player_fixture.h"

namespace orvessa::integration {
namespace {

TEST(CommandLine, BothProgramsNameTheirVersion) {
  // The output must be exactly the name, a space, the version and a newline.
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
  // RunProcess can only override variables, so the display variables are set empty instead of
  // removed.
  environment["QT_QPA_PLATFORM"] = "";
  environment["DISPLAY"] = "";
  environment["WAYLAND_DISPLAY"] = "";
  const auto run = RunProcess(kPlayer, {ORVESSA_DEMO_EXE}, environment);
  EXPECT_EQ(run.exit_code, 1);
  // Exactly one newline means the whole message is one line.
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_NE(run.err.find("no display"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("--offscreen"), std::string::npos) << run.err;
}

// The program loads the player module only to play: copied away from its modules, it still
// dumps and extracts, and says why it cannot play.
TEST_F(PlayerTest, TheCommandsWithoutAWindowNeedNoPlayerModule) {
  const auto program = folder_.path() / "bin" / "orvessa";
  std::filesystem::create_directories(program.parent_path());
  std::filesystem::copy_file(kPlayer, program);

  const auto dumped = RunProcess(program.string(), {"--dump", ORVESSA_DEMO_EXE});
  EXPECT_EQ(dumped.exit_code, 0) << dumped.err;
  // The copied program's dump must match the installed player's dump byte for byte.
  EXPECT_EQ(dumped.out, RunPlayer({"--dump", ORVESSA_DEMO_EXE}).out);
  const auto extracted = folder_.path() / "extracted";
  const auto extract =
      RunProcess(program.string(), {"--extract", extracted.string(), ORVESSA_DEMO_EXE});
  EXPECT_EQ(extract.exit_code, 0) << extract.err;
  EXPECT_TRUE(std::filesystem::exists(extracted / "project.json"));

  const auto played = RunProcess(program.string(), {ORVESSA_DEMO_EXE}, PlayerEnvironment());
  EXPECT_EQ(played.exit_code, 1);
  // rfind at position 0 checks that stderr starts with this text.
  EXPECT_EQ(played.err.rfind("orvessa: player module not loaded: ", 0), 0u) << played.err;
}

}  // namespace
}  // namespace orvessa::integration
