/*
 * Tests how a raw error text becomes the message shown and the reaction chosen, then tests
 * ScriptRunner on a TestHost runtime. Its MessageBoxes write to a string stream, so the boxes of
 * an offscreen run can be read back as text.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/error_rules.h"
#include "app/script_runner.h"
#include "script/runtime.h"
#include "script/test_host.h"

namespace orvessa::app {
namespace {

// In these cases, conversion errors in any letter case become one fixed message, and a message
// that begins with "Access violation" is ignored even when an error script exists. Otherwise any
// non-empty error script, even a lone "\r", replaces the box.
TEST(ErrorRules, MessagesAndReactions) {
  struct Case {
    const char* message;
    const char* error_script;
    const char* shown;
    ErrorReaction reaction;
  } cases[] = {
      {"Line #1: 'abc' is not a valid integer value", "", "Failed to convert the values.",
       ErrorReaction::kMessageBox},
      {"'X' IS NOT A VALID INTEGER VALUE", "", "Failed to convert the values.",
       ErrorReaction::kMessageBox},
      {"Line #2: Parsing integer failed.", "", "Line #2: Parsing integer failed.",
       ErrorReaction::kMessageBox},
      // Only a message that begins with it is ignored.
      {"Access violation at address 0", "", "Access violation at address 0",
       ErrorReaction::kIgnore},
      {"Line #1: Access denied", "", "Line #1: Access denied", ErrorReaction::kMessageBox},
      {"Access violation", "#a=1", "Access violation", ErrorReaction::kIgnore},
      // An error script of one blank line still takes over from the box.
      {"boom", "\r", "boom", ErrorReaction::kRunErrorScript},
      {"boom", "#a=1", "boom", ErrorReaction::kRunErrorScript},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // The reaction is decided on the text that would be shown, not on the raw message.
    const std::string shown = ApplicationErrorMessage(c.message);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(ReactionToError(shown, c.error_script), c.reaction);
  }
}

// The error handling of an offscreen run, whose boxes go to a stream.
class ScriptRunnerTest : public testing::Test {
 protected:
  script::TestHost host;
  script::Runtime runtime{host};
  std::ostringstream err;
  MessageBoxes boxes{true, err};
  ScriptRunner runner{runtime, boxes};
};

TEST_F(ScriptRunnerTest, WithoutAnErrorScriptTheBoxShowsTheMessage) {
  runner.Run(1, "#a=1\r#b=1/0");
  EXPECT_EQ(err.str(), "Line #2: Parsing integer failed.\n");
  EXPECT_EQ(runtime.values.GetStringVar("_error"), "Line #2: Parsing integer failed.");
  EXPECT_EQ(runtime.values.GetNumberVar("_error"), 0);
  EXPECT_EQ(runner.ExitCode(), 2);
}

TEST_F(ScriptRunnerTest, TheErrorScriptTakesOverAndItsOwnErrorsGoNowhere) {
  // _error's number is preset to 5 so that the test can see it reset to 0.
  runtime.values.SetNumberVar("_error", 5);
  // The error script's own second line is bad. Its failure must add no box and leave the exit code
  // 0.
  runner.SetErrorScript("$seen=$_error\rbad too");
  runner.HandleException("Line #1: boom");
  EXPECT_EQ(runtime.values.GetStringVar("seen"), "Line #1: boom");
  EXPECT_EQ(runtime.values.GetNumberVar("_error"), 0);
  EXPECT_TRUE(err.str().empty()) << err.str();
  EXPECT_EQ(runner.ExitCode(), 0);
}

TEST_F(ScriptRunnerTest, AccessErrorsShowNothingButStillSetTheVariable) {
  // An ignored error shows no box, but _error's string value is still set and the exit code stays
  // 0.
  runner.HandleException("Access violation");
  EXPECT_TRUE(err.str().empty());
  EXPECT_EQ(runtime.values.GetStringVar("_error"), "Access violation");
  EXPECT_EQ(runner.ExitCode(), 0);
}

TEST_F(ScriptRunnerTest, ResizeErrorsAreDroppedAndNothingRunsAfterStop) {
  // RunQuietly drops the error of "bad". After Stop, Run does nothing, which the test sees because
  // "after" stays 0.
  runner.RunQuietly(1, "bad");
  EXPECT_TRUE(err.str().empty());
  runner.Stop();
  runner.Run(1, "#after=1");
  EXPECT_EQ(runtime.values.GetNumberVar("after"), 0);
}

}  // namespace
}  // namespace orvessa::app
