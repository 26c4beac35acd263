/*
 * Runs one decoded line. An assignment evaluates its expression and stores the result in
 * runtime.values. A numbered command goes to runtime.commands along with the window and the thread
 * tag. A line whose number failed to decode raises ScriptError carrying the line's value. DoAction
 * decodes a text line first.
 */
#include "script/commands.h"

#include "script/command_table.h"
#include "script/evaluate.h"
#include "script/runtime.h"
#include "script/script_error.h"

namespace orvessa::script {

void RunDecodedLine(Runtime& runtime, ScriptTarget target, const DecodedLine& line,
                    int thread_tag) {
  switch (line.kind) {
    case DecodedLine::Kind::kEmpty:
      break;
    // Each value is evaluated before an index of the name is.
    case DecodedLine::Kind::kAssignNumber: {
      const double value = EvaluateExpression(runtime, line.expression);
      line.number_target.In(runtime.values).Set(value);
      break;
    }
    case DecodedLine::Kind::kAssignText:
      RunTextAssignment(runtime, line.text_assignment);
      break;
    case DecodedLine::Kind::kAssignBool: {
      // Not rounded: 0.3 is true.
      const bool value = EvaluateExpression(runtime, line.expression) > 0;
      line.bool_target.In(runtime.values).Set(value);
      break;
    }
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
