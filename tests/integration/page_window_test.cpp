/*
 * Plays one-page projects offscreen and compares each page's screenshot and the values its scripts
 * read with the window options in the record. It covers the client size for each frame style and
 * for sizes of -1, and the place read through @66% and @67% against the screen and work area. It
 * also covers a page that starts hidden, scroll bars set in the record or by commands 73 and 74,
 * and the error for a screenshot of a page that does not exist.
 */
#include <gtest/gtest.h>

#include "integration/player_fixture.h"

namespace orvessa::integration {
namespace {

// The offscreen platform gives every framed top-level window a 2-pixel frame on each side.
constexpr int kOffscreenFrame = 2;

// The page's place and the screen, as the scripts see them.
constexpr const char* kMeasure =
    "#screen_w=@10%\n#screen_h=@11%\n#work_w=@12%\n#work_h=@13%\n#left=@66%\n#top=@67%";

// A missing variable reads as -99999, so checks against a size or against 0 fail plainly instead
// of passing on a default of 0.
int Number(const std::map<std::string, std::string>& variables, const std::string& name) {
  const auto found = variables.find(name);
  return found == variables.end() ? -99999 : std::stoi(found->second);
}

using PageWindowTest = PlayerTest;

TEST_F(PageWindowTest, ClientSizeBorderAndPlace) {
  struct Case {
    const char* why;
    int width, height;
    int frame;     // 0 single, 1 tool window, 2 and 3 none
    int position;  // 0 centred, other: the screen's top-left corner
    bool sizeable;
    bool check_place;
  } cases[] = {
      {"single frame, centred", 200, 100, 0, 0, false, true},
      {"sizeable frame, centred", 240, 120, 0, 0, true, true},
      {"tool window, centred", 200, 100, 1, 0, false, true},
      {"no frame, draggable", 200, 100, 2, 0, false, true},
      {"no frame, fixed", 300, 160, 3, 0, false, true},
      {"top-left corner", 200, 100, 0, 1, false, true},
      {"-1 width is the screen's width", -1, 120, 3, 0, false, true},
      {"-1 height is the screen's height", 160, -1, 0, 1, false, true},
      // A framed page as large as the screen may be kept on screen: only its size counts.
      {"-1 both", -1, -1, 0, 0, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Json page = PageJson("Main", c.width, c.height);
    page["window"]["frame"] = c.frame;
    page["window"]["position"] = c.position;
    page["window"]["sizeable"] = c.sizeable;
    const auto file = Pack(ProjectJson({page}));
    // Screenshot keeps its run in last_run_, so the variables that kMeasure printed are read from
    // that output.
    const QImage shot = Screenshot(file, 1, {"--exec", kMeasure, "--print-vars"});
    const auto vars = PrintedVariables(last_run_.out);
    ASSERT_FALSE(shot.isNull()) << last_run_.err;

    // A size of -1 takes the screen's size as the scripts read it; the shot holds only the client
    // area, so the frame is never part of it.
    const int client_w = c.width == -1 ? Number(vars, "#screen_w") : c.width;
    const int client_h = c.height == -1 ? Number(vars, "#screen_h") : c.height;
    EXPECT_EQ(shot.width(), client_w);
    EXPECT_EQ(shot.height(), client_h);
    if (!c.check_place) continue;
    // Any non-zero position puts the page at the screen's top-left corner, 0,0.
    if (c.position != 0) {
      EXPECT_EQ(Number(vars, "#left"), 0);
      EXPECT_EQ(Number(vars, "#top"), 0);
    } else {
      // Centring takes in the frame, kOffscreenFrame on each side for frames 0 and 1: a 200-pixel
      // single-framed page in an 800-pixel work area is expected at (800 - 200 - 4) / 2 = 298.
      const int frame = c.frame >= 2 ? 0 : kOffscreenFrame;
      EXPECT_EQ(Number(vars, "#left"), (Number(vars, "#work_w") - client_w - 2 * frame) / 2);
      EXPECT_EQ(Number(vars, "#top"), (Number(vars, "#work_h") - client_h - 2 * frame) / 2);
    }
  }
}

TEST_F(PageWindowTest, PageThatStartsHiddenCanStillBeShot) {
  Json hidden = PageJson("Hidden", 120, 80, "336699");
  hidden["window"]["starts_hidden"] = true;
  const auto file = Pack(ProjectJson({PageJson("Main", 200, 100), hidden}));
  // Page 2 is never shown, yet its screenshot still comes out at its own 120x80 size and colour.
  const QImage shot = Screenshot(file, 2);
  ASSERT_FALSE(shot.isNull()) << last_run_.err;
  EXPECT_EQ(shot.size(), QSize(120, 80));
  EXPECT_EQ(HexColor(shot.pixel(60, 40)), "336699");
}

// A square 100 pixels past the right and bottom edges: a bar shows only when it is on, in the
// record or by command, and covers the page's last rows or columns.
TEST_F(PageWindowTest, ScrollBarsShowWhenObjectsReachPastTheEdge) {
  struct Case {
    const char* why;
    bool horizontal_in_record, vertical_in_record;
    const char* script;
    bool bottom_bar, right_bar;
  } cases[] = {
      {"no bars", false, false, "", false, false},
      {"horizontal from the record", true, false, "", true, false},
      {"vertical from the record", false, true, "", false, true},
      {"both by command", false, false, "73(1)\n74(1)", true, true},
      {"switched off by command", true, true, "73(0)\n74(0)", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Json page = PageJson("Main", 200, 100, "336699");
    page["window"]["horizontal_scroll_bar"] = c.horizontal_in_record;
    page["window"]["vertical_scroll_bar"] = c.vertical_in_record;
    page["objects"] = Json::array({ShapeJson("far", 1, 250, 150, 50, 50, "FF0000", "FF0000")});
    std::vector<std::string> arguments;
    // An empty script passes no --exec at all.
    if (*c.script) arguments = {"--exec", c.script};
    const QImage shot = Screenshot(Pack(ProjectJson({page})), 1, arguments);
    ASSERT_FALSE(shot.isNull()) << last_run_.err;
    // Row 98 lies in the last rows of the 100-pixel page and column 198 in the last columns of the
    // 200-pixel page, where a bar hides the background 336699; points 60 and 40 stay clear of the
    // other bar.
    EXPECT_EQ(HexColor(shot.pixel(60, 98)) != "336699", c.bottom_bar);
    EXPECT_EQ(HexColor(shot.pixel(198, 40)) != "336699", c.right_bar);
  }
}

TEST_F(PageWindowTest, ScreenshotOfAPageThatDoesNotExistIsAnError) {
  const auto file = Pack(ProjectJson({PageJson("Main", 200, 100)}));
  const auto png = folder_.path() / "none.png";
  // The project has one page, so asking for page 3 must fail the run, report the reason on stderr
  // and write no file.
  const ProcessResult run = Play(file, {"--screenshot", "3=" + png.string()});
  EXPECT_NE(run.exit_code, 0);
  EXPECT_FALSE(run.err.empty());
  EXPECT_FALSE(std::filesystem::exists(png));
}

}  // namespace
}  // namespace orvessa::integration
