/*
 * Builds a red page and a blue page and changes to the blue one from an --exec script, then checks
 * the transition in two ways. A screenshot of page 2 shows how far the transition has come, and
 * the printed variables show whether the page's ShowScript ran before the run was stopped.
 */
#include <gtest/gtest.h>

#include "integration/player_fixture.h"

namespace orvessa::integration {
namespace {

constexpr int kWipe = 12;
constexpr int kRandom = 14;
const QColor kOldColor(0xff, 0x00, 0x00);
const QColor kNewColor(0x00, 0x00, 0xff);

// Page 1 red; page 2 blue, hidden until a script changes to it, with the transition given.
Json TwoPages(int transition, int duration_ms) {
  Json second = PageJson("Second", 200, 100, "0000FF");
  second["window"]["transition"] = transition;
  second["window"]["transition_duration"] = duration_ms;
  second["transition_options"]["direction"] = 3;  // the wipe goes right
  second["ShowScript"] = {"#shown=1"};
  return ProjectJson({PageJson("Main", 200, 100, "FF0000"), second});
}

using PageTransitionTest = PlayerTest;

TEST_F(PageTransitionTest, TheNewPageComesThroughTheTransitionInItsTime) {
  struct Case {
    const char* why;
    int transition;
    const char* after_change;  // --exec text after the one that changes the page
    QColor left, right;        // halfway down, near each side
  } cases[] = {
      {"at once the old page still shows", kWipe, "#wait=0", kOldColor, kOldColor},
      {"after its duration the new page shows", kWipe, "25(1700)", kNewColor, kNewColor},
      {"a random transition ends on the new page too", kRandom, "25(1700)", kNewColor, kNewColor},
  };
  // #wait=0 only sets a variable, so the shot comes while the 1500 ms wipe has barely begun and
  // both sides are still red; 25(1700) outlasts it by 200 ms, long enough for a random transition
  // to end too.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const auto file = Pack(TwoPages(c.transition, 1500));
    // The run lasts past the wait, which a quitting run would cut short.
    const auto png = folder_.path() / "page2.png";
    last_run_ = Play(
        file,
        {"--exec", "15(\"Second\")", "--exec", c.after_change, "--screenshot", "2=" + png.string()},
        2000);
    ASSERT_EQ(last_run_.exit_code, 0) << last_run_.err;
    const QImage shot(QString::fromStdString(png.string()));
    ASSERT_FALSE(shot.isNull()) << last_run_.err;
    // Points 20 and 180 lie near the left and right edges of the 200-pixel page, halfway down its
    // 100 pixels.
    EXPECT_TRUE(NearColor(shot.pixel(20, 50), c.left, 40)) << HexColor(shot.pixel(20, 50));
    EXPECT_TRUE(NearColor(shot.pixel(180, 50), c.right, 40)) << HexColor(shot.pixel(180, 50));
  }
}

TEST_F(PageTransitionTest, TheShowScriptWaitsForTheEndOfTheTransition) {
  struct Case {
    const char* why;
    int duration_ms;
    bool shown;
  } cases[] = {
      {"a transition longer than the run", 5000, false},
      {"a short transition", 100, true},
      {"no transition", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // A duration of 0 also sets transition 0, so that case changes the page with no transition at
    // all.
    const auto file = Pack(TwoPages(c.duration_ms == 0 ? 0 : kWipe, c.duration_ms));
    // Stopped at 1200 ms, the run outlasts the 100 ms wipe but not the 5000 ms one, so #shown is
    // printed only when the ShowScript ran after a finished transition.
    const ProcessResult run = Play(file, {"--print-vars", "--exec", "15(\"Second\")"}, 1200);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(PrintedVariables(run.out).count("#shown"), c.shown ? 1u : 0u) << run.out;
  }
}

}  // namespace
}  // namespace orvessa::integration
