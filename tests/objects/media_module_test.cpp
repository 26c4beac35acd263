/*
 * Tests loading the media back end from a shared library, and how a MediaGraph behaves when that
 * load fails. LoaderLines turns on the "loader" debug channel and points std::cerr's buffer at a
 * string stream while the callable runs, then restores the old buffer. Each test can then count
 * and search the lines the loader logged.
 */
#include "objects/media_module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "objects/media_back_end.h"
#include "objects/media_graph.h"
#include "services/debug_log.h"

namespace orvessa::objects {
namespace {

// What `run` writes on the loader channel.
template <class Run>
std::string LoaderLines(Run run) {
  services::EnableDebugChannels("loader");
  std::ostringstream captured;
  std::streambuf* const old = std::cerr.rdbuf(captured.rdbuf());
  run();
  std::cerr.rdbuf(old);
  return captured.str();
}

TEST(MediaModuleTest, AModuleThatCannotBeLoadedIsOneLoaderLine) {
  struct Case {
    const char* path;
    const char* line;
  };
  // Two ways to fail: a path that does not exist, and a real library that loads but lacks the
  // module's entry. Each must log exactly one line.
  for (const Case c : {Case{"/nonexistent/orvessa_media.so", "media module not loaded: "},
                       Case{"libc.so.6", "media module without its entry: libc.so.6"}}) {
    MediaBackEnd* back_end = nullptr;
    const std::string lines = LoaderLines([&] { back_end = LoadMediaModule(c.path); });
    EXPECT_EQ(back_end, nullptr) << c.path;
    // The expected text must begin right after the 9-character "[loader] " prefix.
    EXPECT_EQ(lines.find(c.line), lines.find("[loader] ") + 9) << lines;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 1) << lines;
  }
}

TEST(MediaModuleTest, TheBuiltModuleGivesPlayers) {
  MediaBackEnd* back_end = MediaModule();
  // On failure the message names the path that was searched.
  ASSERT_NE(back_end, nullptr) << "module: " << MediaModulePath();
  const auto player = back_end->CreatePlayer();
  ASSERT_NE(player, nullptr);
  // A new player has no source and reports kNoMedia.
  EXPECT_FALSE(player->HasSource());
  EXPECT_EQ(player->Status(), MediaStatus::kNoMedia);
}

// Without its module a graph fails every file the way an undecodable one fails, and the other
// operations do nothing.
TEST(MediaModuleTest, AGraphWithoutTheModuleFailsToRenderAndOtherwiseDoesNothing) {
  const auto file = std::filesystem::path(testing::TempDir()) / "no_module.wav";
  // A file holding only "RIFF". The graph's loader points at a missing library, so the module
  // never loads.
  std::ofstream(file) << "RIFF";
  MediaGraph graph(nullptr, [] { return LoadMediaModule("/nonexistent/orvessa_media.so"); });
  std::string message;
  const std::string lines = LoaderLines([&] {
    try {
      // The second argument is the name quoted in the error message, as the check below shows.
      graph.RenderFile(file, "C:\\no_module.wav");
    } catch (const MediaError& error) {
      message = error.what();
    }
  });
  // rfind with position 0 is a starts-with test.
  EXPECT_EQ(message.rfind("Cannot play the media file C:\\no_module.wav", 0), 0) << message;
  EXPECT_NE(lines.find("media module not loaded"), std::string::npos) << lines;
  // With no module, these calls must neither throw nor change the state or position.
  graph.Play();
  graph.Seek(10'000'000);
  graph.Pause();
  EXPECT_EQ(graph.GetState(), MediaGraph::State::kUninitialised);
  EXPECT_EQ(graph.PositionMs(), 0);
  EXPECT_FALSE(graph.HasVideo());
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace orvessa::objects
