#include "script/statements.h"

#include <exception>
#include <memory>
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

// What every line of one DoActions needs, looked up once: the application's end is read
// before every line.
struct Run {
  Runtime& runtime;
  const TerminateRequest& termination;
  ScriptTarget target;
  int thread_tag;
};

// The lines [begin, end) of a parsed script: a whole text or a loop body.
struct LineRange {
  const ParsedScript& script;
  int begin;
  int end;

  const ScriptLine& operator[](int index) const { return script.lines[index]; }
  // A block end outside the range does not count, as a scan of the range's own text would miss it.
  int Close(const ScriptLine& line) const { return line.close < end ? line.close : -1; }
  LineRange Body(int from, int to) const { return {script, from, to}; }
};

void RunScript(const Run& run, LineRange range);

// Every loop pass, user function and script that a command starts is a nested run; a script
// that keeps calling itself fails here, well before the thread's stack runs out.
constexpr int kMostNestedRuns = 1000;

class NestedRunGuard {
 public:
  NestedRunGuard() {
    if (depth_ >= kMostNestedRuns) throw ScriptError("Stack overflow");
    ++depth_;
  }
  ~NestedRunGuard() { --depth_; }
  NestedRunGuard(const NestedRunGuard&) = delete;
  NestedRunGuard& operator=(const NestedRunGuard&) = delete;

 private:
  static thread_local int depth_;
};

thread_local int NestedRunGuard::depth_ = 0;

// Runs a loop body as a script of its own; false when a stop request or the application's end
// ended it. A body without lines never reaches a line start, so the end is looked at here too.
bool RunBody(const Run& run, LineRange body) {
  if (run.termination.Requested()) return false;
  // Only this flag's value counts, not its order with other writes.
  run.runtime.stop_unwinding.store(false, std::memory_order_relaxed);
  RunScript(run, body);
  return !run.runtime.stop_unwinding.load(std::memory_order_relaxed) &&
         !run.termination.Requested();
}

int RunFor(const Run& run, LineRange range, int index) {
  Runtime& runtime = run.runtime;
  const ScriptLine& line = range[index];
  const ForHeader& header = line.for_header;
  Variables& values = runtime.values;
  const double start = EvaluateExpression(runtime, header.start);
  const double end = EvaluateExpression(runtime, header.end);
  double step = end < start ? -header.step : header.step;
  // A step pointing away from the end would never reach it and loop for ever: turn it round.
  if ((end > start && step < 0) || (end < start && step > 0)) step = -step;
  const double last = end + step;
  header.variable.In(values).Set(start);
  if (step == 0) throw ScriptError("Invalid For Loop, Step can not be zero.");
  const int close = range.Close(line);
  if (close < 0) return index + 1;

  const LineRange body = range.Body(index + 1, close);
  // An index in the name is evaluated at every use, as the body may change it.
  double v = header.variable.In(values).Get();
  while (!SameWrittenNumber(v, last)) {
    if (!RunBody(run, body)) return kLeaveRun;
    v = header.variable.In(values).Get() + step;
    // A fractional step may jump over the end, which the written comparison would miss.
    const double next = RoundTo(v + step, header.round_digits);
    if (step > 0 && v != last && v - step < last && next > last) v = last;
    if (step < 0 && v != last && last + step < v && next < last) v = last;
    header.variable.In(values).Set(v);
  }
  return close + 1;
}

int RunWhile(const Run& run, LineRange range, int index, bool all_required) {
  const ScriptLine& line = range[index];
  const int close = range.Close(line);
  // Without a closing line the body is the rest of the text, and the script ends after the loop.
  const LineRange body = range.Body(index + 1, close >= 0 ? close : range.end);
  while (TestParsedConditions(run.runtime, line.condition.clauses, all_required) == 1) {
    if (!RunBody(run, body)) return kLeaveRun;
  }
  return close >= 0 ? close + 1 : range.end;
}

// Runs line `index` and gives the index of the next line to run.
int RunLine(const Run& run, LineRange range, int index, bool& all_required) {
  Runtime& runtime = run.runtime;
  const ScriptLine& line = range[index];
  switch (line.kind) {
    case ScriptLine::Kind::kIf: {
      if (line.condition.all_required) all_required = *line.condition.all_required;
      if (TestParsedConditions(runtime, line.condition.clauses, all_required) == 1) {
        return index + 1;
      }
      // Without a closing line the branch runs after all.
      const int close = range.Close(line);
      if (close < 0) return index + 1;
      return (line.else_line >= 0 ? line.else_line : close) + 1;
    }
    case ScriptLine::Kind::kElse: {
      // Reached in the normal flow: the If branch ran, so the rest of the block is skipped.
      const int close = range.Close(line);
      if (close >= 0) return close + 1;
      RunDecodedLine(runtime, run.target, line.decoded, run.thread_tag);
      return index + 1;
    }
    case ScriptLine::Kind::kFor:
      return RunFor(run, range, index);
    case ScriptLine::Kind::kWhile:
      if (line.condition.all_required) all_required = *line.condition.all_required;
      return RunWhile(run, range, index, all_required);
    case ScriptLine::Kind::kOther:
      RunDecodedLine(runtime, run.target, line.decoded, run.thread_tag);
      return index + 1;
  }
  return index + 1;
}

void RunScript(const Run& run, LineRange range) {
  const NestedRunGuard guard;
  bool all_required = false;
  int index = range.begin;
  while (index < range.end) {
    if (run.termination.Requested() || TakeStopRequest(run.runtime)) return;
    try {
      index = RunLine(run, range, index, all_required);
    } catch (const std::exception& error) {
      // Lines count from 1 within their own text, a loop body's included.
      throw ScriptError("Line #" + std::to_string(index - range.begin + 1) + ": " + error.what());
    }
    if (index == kLeaveRun) return;
  }
  // A stop request on the last line ends here and does not reach a later, unrelated run.
  TakeStopRequest(run.runtime);
}

}  // namespace

void DoActions(Runtime& runtime, ScriptTarget target, std::string_view text, int thread_tag) {
  const std::shared_ptr<const ParsedScript> script = CachedParsedScript(text);
  const Run run{runtime, runtime.host.Termination(), target, thread_tag};
  RunScript(run, {*script, 0, static_cast<int>(script->lines.size())});
}

void DoUnthreadActions(Runtime& runtime, std::string_view text) {
  runtime.host.RunOnMainThread([&] { DoActions(runtime, ScriptTarget{1}, text, 0); });
}

}  // namespace orvessa::script
