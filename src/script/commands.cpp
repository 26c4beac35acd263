#include "script/commands.h"

#include <string>

#include "script/evaluate.h"
#include "script/file_commands.h"
#include "script/function_call.h"
#include "script/functions.h"
#include "script/general_commands.h"
#include "script/object_command.h"
#include "script/page_commands.h"
#include "script/runtime.h"
#include "script/script_error.h"
#include "services/debug_log.h"

namespace orvessa::script {
namespace {

constexpr int kObjectCommand = 10;
constexpr int kExitScript = 23;
constexpr int kFirstUserFunction = 121;

// Numbers of the general, page-window and object commands; all others do nothing.
bool IsKnownCommand(int number) {
  return (number >= 5 && number <= 18) || number == 20 || number == 21 ||
         (number >= 23 && number <= 44) || (number >= 49 && number <= 115) ||
         number >= kFirstUserFunction;
}

void RunCommand(Runtime& runtime, ScriptTarget target, const DecodedLine& line, int thread_tag) {
  const int number = line.number;
  if (number == kObjectCommand) {
    RunObjectCommand(runtime, line.value);
    return;
  }
  if (number == kExitScript) {
    runtime.stop_request = true;
    return;
  }
  if (RunPageCommand(runtime, number, line.value)) return;
  if (RunGeneralCommand(runtime, target, line, thread_tag)) return;
  if (RunFileCommand(runtime, number, line.value)) return;
  if (runtime.host.RunPageWindowCommand(number, target.page, FunctionCall(runtime, line.value))) {
    return;
  }
  if (IsKnownCommand(number) && services::DebugEnabled("script")) {
    services::DebugLine("script", "STUB: command " + std::to_string(number) + " is not built yet");
  }
}

}  // namespace

void RunDecodedLine(Runtime& runtime, ScriptTarget target, const DecodedLine& line,
                    int thread_tag) {
  switch (line.kind) {
    case DecodedLine::Kind::kEmpty:
      break;
    case DecodedLine::Kind::kAssignNumber:
      runtime.values.SetNumberVar(line.name, EvaluateExpression(runtime, line.value));
      break;
    case DecodedLine::Kind::kAssignText:
      runtime.values.SetStringVar(line.name, CallBuiltinFunction(runtime, line.value));
      break;
    case DecodedLine::Kind::kAssignBool:
      // Not rounded: 0.3 is true.
      runtime.values.SetBoolVar(line.name, EvaluateExpression(runtime, line.value) > 0);
      break;
    case DecodedLine::Kind::kCommand:
      RunCommand(runtime, target, line, thread_tag);
      break;
    case DecodedLine::Kind::kBadNumber:
      throw ScriptError(line.value);
  }
}

void DoAction(Runtime& runtime, ScriptTarget target, std::string_view line, int thread_tag) {
  RunDecodedLine(runtime, target, DecodeLine(line), thread_tag);
}

}  // namespace orvessa::script
