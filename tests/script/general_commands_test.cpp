/*
 * Tests the general script commands through DialogHost, a TestHost that records warnings and
 * message boxes as texts, answers every box with one fixed button, flags quitting and serves three
 * user functions by one-based number. Each test runs single lines with DoAction and checks the
 * host's records or the runtime's variables. The last test checks DecodeMessageBoxStyle on its
 * own.
 */
#include "script/general_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/commands.h"
#include "script/message_box_style.h"
#include "script/runtime.h"
#include "test_host.h"

namespace orvessa::script {
namespace {

// Records the boxes and the quitting; three user functions, the third on a script thread.
class DialogHost : public TestHost {
 public:
  std::vector<std::string> boxes;
  // Returned by every message box; the box command stores it in _result.
  int answer = 7;
  bool quit = false;
  // A nonzero first value puts a function on a script thread, as with the third; 0 runs it in
  // line.
  std::vector<UserFunction> functions{
      {0, "#f1 = #f1 + 1", ""}, {0, "$seen = $1 + \"/\" + $2", ""}, {2, "#threaded = 1", ""}};

  void ShowWarning(std::string_view text) override {
    boxes.push_back("warning:" + std::string(text));
  }
  int ShowMessageBox(std::string_view text, std::string_view caption, int style) override {
    boxes.push_back(std::string(caption) + ":" + std::string(text) + ":" + std::to_string(style));
    return answer;
  }
  std::optional<UserFunction> FindUserFunction(int number) override {
    // Numbers are one-based; any other number finds no function, which the threaded test uses for
    // a missing one.
    if (number < 1 || number > static_cast<int>(functions.size())) return std::nullopt;
    return functions[static_cast<std::size_t>(number) - 1];
  }
  void QuitPlayer() override { quit = true; }
};

class GeneralCommandsTest : public ::testing::Test {
 protected:
  void Do(const std::string& line) { DoAction(runtime, ScriptTarget{}, line, 0); }

  DialogHost host;
  Runtime runtime{host};
};

TEST_F(GeneralCommandsTest, MessageBoxStoresTheButtonPressed) {
  Do("20(\"Save changes?\",\"Editor\",36)");
  EXPECT_EQ(host.boxes, std::vector<std::string>{"Editor:Save changes?:36"});
  EXPECT_EQ(runtime.values.GetNumberVar("_result"), 7);
}

TEST_F(GeneralCommandsTest, WarningBoxAndQuit) {
  Do("5(\"Careful\")");
  Do("9");
  EXPECT_EQ(host.boxes, std::vector<std::string>{"warning:Careful"});
  EXPECT_TRUE(host.quit);
}

TEST_F(GeneralCommandsTest, FunctionCallsSetTheArgumentVariablesAndRunInLine) {
  runtime.values.SetStringVar("2", "kept");
  // The argument is stored as written, not evaluated, so $1 becomes "a" + #n, and with no second
  // argument $2 keeps "kept".
  Do("122(\"a\" + #n)");
  EXPECT_EQ(runtime.values.GetStringVar("seen"), "\"a\" + #n/kept");
  Do("121");
  Do("121");
  EXPECT_EQ(runtime.values.GetNumberVar("f1"), 2);
  EXPECT_EQ(runtime.values.GetStringVar("1"), "\"a\" + #n") << "no argument leaves it alone";
}

TEST_F(GeneralCommandsTest, AThreadedFunctionRunsOnItsThreadAndAMissingOneNowhere) {
  // 123 starts function 3 on its thread with 5 as $1; 130 asks for a number FindUserFunction does
  // not have, so nothing runs.
  Do("123(5)");
  Do("130");
  // The threaded function runs apart, so every script thread must finish before the variables are
  // read.
  ASSERT_TRUE(runtime.threads.WaitUntilIdle(std::chrono::seconds(10)));
  EXPECT_EQ(runtime.values.GetStringVar("1"), "5");
  EXPECT_EQ(runtime.values.GetNumberVar("threaded"), 1);
}

TEST(MessageBoxStyle, ButtonsIconAndDefault) {
  using enum BoxAnswer;
  struct Case {
    int style;
    std::vector<BoxAnswer> buttons;
    BoxIcon icon;
    BoxAnswer default_button;
  } cases[] = {
      {0, {kOk}, BoxIcon::kNone, kOk},
      {36, {kYes, kNo}, BoxIcon::kQuestion, kYes},
      {0x113, {kYes, kNo, kCancel}, BoxIcon::kError, kNo},
      {0x232, {kAbort, kRetry, kIgnore}, BoxIcon::kWarning, kIgnore},
      {0x345, {kRetry, kCancel}, BoxIcon::kInformation, kRetry},  // no fourth button
      {9, {kOk}, BoxIcon::kNone, kOk},
  };
  for (const Case& c : cases) {
    // Each row pairs a style number with the buttons, icon and default button expected from it.
    const MessageBoxStyle decoded = DecodeMessageBoxStyle(c.style);
    EXPECT_EQ(decoded.buttons, c.buttons) << c.style;
    EXPECT_EQ(decoded.icon, c.icon) << c.style;
    EXPECT_EQ(decoded.default_button, c.default_button) << c.style;
  }
}

}  // namespace
}  // namespace orvessa::script
