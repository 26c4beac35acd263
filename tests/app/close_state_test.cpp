/*
 * Tests FormClose and FormHide on a CloseState, with a fixture standing in for the page's close
 * script that counts its runs and can clear _close to refuse.
 */
#include "app/close_state.h"

#include <gtest/gtest.h>

#include "script/values.h"

namespace orvessa::app {
namespace {

// A page whose close script counts its runs and may refuse the closing.
class ClosingPage : public testing::Test {
 protected:
  bool Close() {
    return FormClose(state, values, [this] { RunScript(); });
  }
  void Hide() {
    FormHide(state, values, [this] { RunScript(); });
  }
  // Both calls set _close to true before the script runs; clearing it here is how a script
  // refuses.
  void RunScript() {
    ++script_runs;
    EXPECT_TRUE(values.GetBoolVar("_close")) << "_close is set before the script runs";
    if (refuse) values.SetBoolVar("_close", false);
  }

  script::Variables values;
  CloseState state = CloseState::kNone;
  int script_runs = 0;
  bool refuse = false;
};

TEST_F(ClosingPage, CloseRunsTheScriptAndCloses) {
  EXPECT_TRUE(Close());
  EXPECT_EQ(script_runs, 1);
  EXPECT_EQ(state, CloseState::kClose);
}

TEST_F(ClosingPage, RefusedCloseRunsTheScriptAgainNextTime) {
  refuse = true;
  EXPECT_FALSE(Close());
  EXPECT_FALSE(Close());
  EXPECT_EQ(script_runs, 2);
  refuse = false;
  EXPECT_TRUE(Close());
  EXPECT_EQ(script_runs, 3);
}

TEST_F(ClosingPage, EveryHideRunsTheScriptButTheLaterCloseDoesNot) {
  Hide();
  Hide();
  EXPECT_EQ(script_runs, 2);
  EXPECT_EQ(state, CloseState::kHide);
  EXPECT_TRUE(Close());
  EXPECT_EQ(script_runs, 2);
}

// Hide left _close false, and Close does not rerun the script, so Close returns whatever _close
// holds: false until the test sets it true.
TEST_F(ClosingPage, AfterAHideTheCloseTakesWhatCloseLastHeld) {
  refuse = true;
  Hide();
  EXPECT_FALSE(Close());
  values.SetBoolVar("_close", true);
  EXPECT_TRUE(Close());
  EXPECT_EQ(script_runs, 1);
}

// Once closed, the state stays kClose, and a Hide neither runs the script nor changes the state.
TEST_F(ClosingPage, HidingAClosedPageDoesNothing) {
  EXPECT_TRUE(Close());
  Hide();
  EXPECT_EQ(script_runs, 1);
  EXPECT_EQ(state, CloseState::kClose);
}

}  // namespace
}  // namespace orvessa::app
