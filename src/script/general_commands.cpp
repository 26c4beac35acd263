#include "script/general_commands.h"

#include <string>

#include "script/function_call.h"
#include "script/runtime.h"
#include "script/script_error.h"
#include "services/debug_log.h"

namespace orvessa::script {
namespace {

enum Command {
  kShowWarningBox = 5,
  kQuitPlayer = 9,
  kShowMessageBox = 20,
  kFirstUserFunction = 121,
};

constexpr int kFunctionArguments = 5;

void ShowWarningBox(Runtime& runtime, const FunctionCall& call) {
  // Neither a bad argument nor a failing box stops the script.
  try {
    runtime.host.ShowWarning(call.Text(1));
  } catch (const std::exception& error) {
    services::DebugLine("script", std::string("warning box left out: ") + error.what());
  }
}

void ShowMessageBox(Runtime& runtime, const FunctionCall& call) {
  const std::string text = call.Text(1);
  const std::string caption = call.Text(2);
  const std::int64_t style = call.Integer(3);
  runtime.values.SetNumberVar("_result",
                              runtime.host.ShowMessageBox(text, caption, static_cast<int>(style)));
}

// The arguments go to the text variables "1" to "5" as they are written, unevaluated, so that
// 123(5) hands over 5 (an empty one leaves its variable alone); a function without a thread runs
// here and now, on the caller's thread.
void CallFunction(Runtime& runtime, ScriptTarget target, int number, const FunctionCall& call,
                  int thread_tag) {
  for (int k = 1; k <= kFunctionArguments; ++k) {
    if (call.Written(k)) runtime.values.SetStringVar(std::to_string(k), call.Raw(k));
  }
  const std::optional<UserFunction> function = runtime.host.FindUserFunction(number);
  if (!function) {
    services::DebugLine("script", "no user function " + std::to_string(number));
    return;
  }
  if (function->thread != 0) {
    services::DebugLine("script", "STUB: user function " + std::to_string(number) +
                                      " wants script thread " + std::to_string(function->thread) +
                                      ", which is not built yet");
    return;
  }
  DoActions(runtime, target, function->body, thread_tag);
}

}  // namespace

bool RunGeneralCommand(Runtime& runtime, ScriptTarget target, const DecodedLine& line,
                       int thread_tag) {
  const FunctionCall call(runtime, line.value);
  switch (line.number) {
    case kShowWarningBox:
      ShowWarningBox(runtime, call);
      return true;
    case kQuitPlayer:
      runtime.host.QuitPlayer();
      return true;
    case kShowMessageBox:
      ShowMessageBox(runtime, call);
      return true;
    default:
      if (line.number < kFirstUserFunction) return false;
      CallFunction(runtime, target, line.number - kFirstUserFunction + 1, call, thread_tag);
      return true;
  }
}

}  // namespace orvessa::script
