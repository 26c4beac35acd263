#include "script/commands.h"

#include "script/command_table.h"
#include "script/evaluate.h"
#include "script/functions.h"
#include "script/runtime.h"
#include "script/script_error.h"

namespace orvessa::script {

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
      runtime.commands.Run(CommandCall{runtime, target, line, thread_tag});
      break;
    case DecodedLine::Kind::kBadNumber:
      throw ScriptError(line.value);
  }
}

void DoAction(Runtime& runtime, ScriptTarget target, std::string_view line, int thread_tag) {
  RunDecodedLine(runtime, target, DecodeLine(line), thread_tag);
}

}  // namespace orvessa::script
