/*
 * Builds a one-page project holding a browser pane on a local page, a Flash pane and a video, then
 * renders a thumbnail of it and checks that an image is written while the loader's debug output
 * never names the web or media module. The same packed file is then played for two seconds, and
 * the "web module loaded" line must appear there, which shows that the absence checks on the
 * thumbnail run could have failed.
 */
#include <gtest/gtest.h>

#include "integration/player_fixture.h"

namespace orvessa::integration {
namespace {

namespace fs = std::filesystem;

// A browser pane on a local page, a Flash pane and a video: each would start an engine if played.
Json PanesProject() {
  Json browser = Json::parse(R"({
    "kind": "browser", "name": "web",
    "switches": {"visible": true, "tab_stop": true, "accepts_dropped_files": false,
                 "context_menu": true, "offline": false, "text_selection": true,
                 "border_3d": false, "scroll_bars": true},
    "properties": {"left": 0, "top": 0, "width": 160, "height": 120, "tab_order": 0,
                   "RealCursor": 0, "hint": "", "evntBN": [], "evntAN": [], "evntNW": [],
                   "evntPC": [], "evntSC": [], "evntTC": [], "evntAC": []}
  })");
  // The page file is packed beside the project by the test, so the pane points at local media.
  browser["properties"]["DefPath"] = MediaPath("a.html");
  Json flash = Json::parse(R"({
    "kind": "flash", "name": "movie",
    "switches": {"visible": true, "playing": true, "loop": true, "menu": false, "quality": 1,
                 "scale_mode": 0, "background_color": "FFFFFF"},
    "properties": {"left": 160, "top": 0, "width": 160, "height": 120, "RealCursor": 0,
                   "frame_number": 0, "hint": "", "evntFS": [], "evntFC": []}
  })");
  flash["properties"]["movie"] = MediaPath("movie.swf");
  Json page = PageJson("Main", 320, 240);
  // The video's file "clip.mpg" is not packed; the thumbnail run must still exit with code 0.
  page["objects"] = {browser, flash, VideoJson("clip", "clip.mpg", 0, 120, 160, 120)};
  return ProjectJson({page});
}

using ThumbnailPanesTest = PlayerTest;

TEST_F(ThumbnailPanesTest, PanesAreDrawnWithoutStartingTheirEngines) {
  const fs::path file = Pack(PanesProject(), {{"a.html", "<html><body>A</body></html>"}});
  const fs::path png = folder_.path() / "thumb.png";
  // The thumbnail run gets up to 60000 ms and writes its PNG into the fixture's folder.
  const auto run = RunProcess(
      kPlayer, {"--debug", "loader", "--thumbnail", "128=" + png.string(), file.string()},
      PlayerEnvironment(), 60000);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  // QImage is null when the file is missing or cannot be decoded, so this proves a readable
  // picture was written.
  EXPECT_FALSE(QImage(QString::fromStdString(png.string())).isNull());
  // Both searches go over stderr, where "--debug loader" reports module loading.
  EXPECT_EQ(run.err.find("web module"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("media module"), std::string::npos) << run.err;

  // Played, the same page loads both: the lines would show.
  const auto played = Play(file, {"--debug", "loader"}, 2000);
  // Only the web module's line is checked in the played run.
  EXPECT_NE(played.err.find("web module loaded"), std::string::npos) << played.err;
}

}  // namespace
}  // namespace orvessa::integration
