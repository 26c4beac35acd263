#include "script/general_commands.h"

#include <string>

#include "script/command_table.h"
#include "script/function_call.h"
#include "script/runtime.h"
#include "script/script_error.h"
#include "services/debug_log.h"

namespace orvessa::script {

void ShowWarningBox(const CommandCall& call) {
  // Neither a bad argument nor a failing box stops the script.
  try {
    call.runtime.host.ShowWarning(Arguments(call).Text(1));
  } catch (const std::exception& error) {
    services::DebugLine(services::DebugChannel::kScript,
                        std::string("warning box left out: ") + error.what());
  }
}

void QuitPlayer(const CommandCall& call) {
  call.runtime.host.QuitPlayer();
}

void ShowMessageBox(const CommandCall& call) {
  const FunctionCall arguments = Arguments(call);
  const std::string text = arguments.Text(1);
  const std::string caption = arguments.Text(2);
  const std::int64_t style = arguments.Integer(3);
  call.runtime.values.SetNumberVar(
      "_result", call.runtime.host.ShowMessageBox(text, caption, static_cast<int>(style)));
}

void ExitScript(const CommandCall& call) {
  call.runtime.stop_request = true;
}

// The arguments go to the text variables "1" to "5" as they are written, unevaluated, so that
// 123(5) hands over 5 (an empty one leaves its variable alone); a function without a thread runs
// here and now, on the caller's thread with the caller's tag; one with a thread starts a new run
// in its slot, also when called from a script thread.
void CallUserFunction(const CommandCall& call) {
  Runtime& runtime = call.runtime;
  const FunctionCall arguments = Arguments(call);
  for (int k = 1; k <= kMaxCommandArguments; ++k) {
    if (arguments.Written(k)) runtime.values.SetStringVar(std::to_string(k), arguments.Raw(k));
  }
  const int number = call.line.number - kFirstUserFunction + 1;
  const std::optional<UserFunction> function = runtime.host.FindUserFunction(number);
  if (!function) {
    services::DebugLine(services::DebugChannel::kScript,
                        "no user function " + std::to_string(number));
    return;
  }
  if (function->thread != 0) {
    runtime.threads.Start(function->thread, function->body);
    return;
  }
  DoActions(runtime, call.target, function->body, call.thread_tag);
}

}  // namespace orvessa::script
