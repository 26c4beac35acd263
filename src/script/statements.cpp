#include "script/statements.h"

#include <exception>
#include <string>

#include "script/commands.h"
#include "script/evaluate.h"
#include "script/parsed_script.h"
#include "script/runtime.h"
#include "script/script_error.h"

namespace orvessa::script {
namespace {

// A loop honoured a stop request: the run that owns the loop returns at once.
constexpr int kLeaveRun = -1;

// A stop request is honoured by whichever run reaches a line start first.
bool TakeStopRequest(Runtime& runtime) {
  if (!runtime.stop_request.load(std::memory_order_relaxed)) return false;
  if (!runtime.stop_request.exchange(false)) return false;
  runtime.stop_unwinding = true;
  return true;
}

void RunScript(Runtime& runtime, ScriptTarget target, const ParsedScript& script, int thread_tag);

// Runs a loop body as a script of its own; false when a stop request ended it.
bool RunBody(Runtime& runtime, ScriptTarget target, const ParsedScript& body, int thread_tag) {
  runtime.stop_unwinding = false;
  RunScript(runtime, target, body, thread_tag);
  return !runtime.stop_unwinding;
}

int RunFor(Runtime& runtime, ScriptTarget target, const ScriptLine& line, int index,
           int thread_tag) {
  const ForHeader& header = line.for_header;
  TValues& values = runtime.values;
  const double start = EvaluateExpression(runtime, header.start_text);
  const double end = EvaluateExpression(runtime, header.end_text);
  double step = end < start ? -header.step : header.step;
  // A step pointing away from the end would never reach it and loop for ever: turn it round.
  if ((end > start && step < 0) || (end < start && step > 0)) step = -step;
  const double last = end + step;
  values.SetNumberVar(header.name, start);
  if (step == 0) throw ScriptError("Invalid For Loop, Step can not be zero.");
  if (line.close < 0) return index + 1;

  double v = values.GetNumberVar(header.name);
  while (!SameWrittenNumber(v, last)) {
    if (!RunBody(runtime, target, *line.body, thread_tag)) return kLeaveRun;
    v = values.GetNumberVar(header.name) + step;
    // A fractional step may jump over the end, which the written comparison would miss.
    const double next = RoundTo(v + step, header.round_digits);
    if (step > 0 && v != last && v - step < last && next > last) v = last;
    if (step < 0 && v != last && last + step < v && next < last) v = last;
    values.SetNumberVar(header.name, v);
  }
  return line.close + 1;
}

int RunWhile(Runtime& runtime, ScriptTarget target, const ScriptLine& line, bool all_required,
             int thread_tag, int line_count) {
  while (TestParsedConditions(runtime, line.condition.clauses, all_required) == 1) {
    if (!RunBody(runtime, target, *line.body, thread_tag)) return kLeaveRun;
  }
  return line.close >= 0 ? line.close + 1 : line_count;
}

// Runs line `index` and gives the index of the next line to run.
int RunLine(Runtime& runtime, ScriptTarget target, const ParsedScript& script, int index,
            bool& all_required, int thread_tag) {
  const ScriptLine& line = script.lines[index];
  switch (line.kind) {
    case ScriptLine::Kind::kIf:
      if (line.condition.all_required) all_required = *line.condition.all_required;
      if (TestParsedConditions(runtime, line.condition.clauses, all_required) == 1) {
        return index + 1;
      }
      // Without a closing line the branch runs after all.
      if (line.close < 0) return index + 1;
      return (line.else_line >= 0 ? line.else_line : line.close) + 1;
    case ScriptLine::Kind::kElse:
      // Reached in the normal flow: the If branch ran, so the rest of the block is skipped.
      if (line.close >= 0) return line.close + 1;
      RunDecodedLine(runtime, target, line.decoded, thread_tag);
      return index + 1;
    case ScriptLine::Kind::kFor:
      return RunFor(runtime, target, line, index, thread_tag);
    case ScriptLine::Kind::kWhile:
      if (line.condition.all_required) all_required = *line.condition.all_required;
      return RunWhile(runtime, target, line, all_required, thread_tag,
                      static_cast<int>(script.lines.size()));
    case ScriptLine::Kind::kOther:
      RunDecodedLine(runtime, target, line.decoded, thread_tag);
      return index + 1;
  }
  return index + 1;
}

void RunScript(Runtime& runtime, ScriptTarget target, const ParsedScript& script, int thread_tag) {
  bool all_required = false;
  const int count = static_cast<int>(script.lines.size());
  int index = 0;
  while (index < count) {
    if (runtime.host.Terminating() || TakeStopRequest(runtime)) return;
    try {
      index = RunLine(runtime, target, script, index, all_required, thread_tag);
    } catch (const std::exception& error) {
      throw ScriptError("Line #" + std::to_string(index + 1) + ": " + error.what());
    }
    if (index == kLeaveRun) return;
  }
  // A stop request on the last line ends here and does not reach a later, unrelated run.
  TakeStopRequest(runtime);
}

}  // namespace

void DoActions(Runtime& runtime, ScriptTarget target, std::string_view text, int thread_tag) {
  RunScript(runtime, target, *CachedParsedScript(text), thread_tag);
}

}  // namespace orvessa::script
