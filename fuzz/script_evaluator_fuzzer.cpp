// Any script text must run, evaluate or fail with its script error: no crash, no hang, no other
// exception, and the compiled form of a numeric expression must agree with the rewriting it is
// learnt from. The first byte chooses what the last line is; the lines before it run first as a
// script, so that they can set variables and write files.
#include <bit>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "sandbox_drives.h"
#include "script/compiled_expression.h"
#include "script/evaluate.h"
#include "script/functions.h"
#include "script/headless_host.h"
#include "script/runtime.h"
#include "script/script_error.h"
#include "script/statements.h"
#include "script_limits.h"

namespace {

using namespace orvessa;
using namespace orvessa::script;

// Endless loops end by the deadline's stop request.
constexpr std::chrono::milliseconds kScriptBudget{100};

// Ends runs with stop requests and is never terminating: a loop whose host is terminating runs
// its body again and again, each time returning at once, and never ends. It notes whether the
// run could reach the drives, which have to be cleared then.
class FuzzHost : public HeadlessHost {
 public:
  explicit FuzzHost(services::DosPaths& paths) : HeadlessHost(paths, "Main", {"D:\\orvessa.exe"}) {}

  void StopRunsOf(Runtime& runtime) { runtime_ = &runtime; }

  void QuitPlayer() override { runtime_->stop_request = true; }
  services::DosPaths& Paths() override {
    paths_taken_ = true;
    return HeadlessHost::Paths();
  }
  bool paths_taken() const { return paths_taken_; }

 private:
  Runtime* runtime_ = nullptr;
  bool paths_taken_ = false;
};

void RunScript(Runtime& runtime, std::string_view text) {
  try {
    DoActions(runtime, ScriptTarget{}, text, 0);
  } catch (const ScriptError&) {
  }
}

std::optional<double> Rewritten(Runtime& runtime, std::string_view text) {
  try {
    return EvaluateByRewriting(runtime, text);
  } catch (const ScriptError&) {
    return std::nullopt;
  }
}

void EvaluateNumber(Runtime& runtime, std::string_view text) {
  try {
    EvaluateExpression(runtime, text);
  } catch (const ScriptError&) {
  }
  const auto compiled = CompiledExpression::Compile(text);
  if (!compiled) return;
  std::optional<double> fast;
  try {
    fast = compiled->Run(runtime);
    if (!fast) return;  // a value the compiled form does not take: the rewriting decides
  } catch (const ScriptError&) {
    if (Rewritten(runtime, text)) __builtin_trap();  // failed where the rewriting gives a value
    return;
  }
  const std::optional<double> reference = Rewritten(runtime, text);
  if (!reference ||
      std::bit_cast<std::uint64_t>(*fast) != std::bit_cast<std::uint64_t>(*reference)) {
    __builtin_trap();
  }
}

// Failing file reads and object lookups are runtime errors; anything else is a fault.
void EvaluateText(Runtime& runtime, std::string_view text) {
  try {
    CallBuiltinFunction(runtime, text);
  } catch (const std::runtime_error&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static fuzz::SandboxDrives drives;
  static fuzz::ScriptDeadline deadline(kScriptBudget);

  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::size_t last_break = text.find_last_of("\r\n");
  const std::string_view script = last_break == text.npos ? "" : text.substr(0, last_break);
  const std::string_view last_line = last_break == text.npos ? text : text.substr(last_break + 1);

  FuzzHost host(drives.paths());
  Runtime runtime(host);
  host.StopRunsOf(runtime);
  runtime.random.seed(1);
  const fuzz::ScriptDeadline::Armed armed(deadline, runtime);
  const fuzz::SleepsSkipped sleeps_skipped;
  switch (data[0] % 3) {
    case 0:
      RunScript(runtime, script);
      EvaluateNumber(runtime, last_line);
      break;
    case 1:
      RunScript(runtime, script);
      EvaluateText(runtime, last_line);
      break;
    default:
      RunScript(runtime, text);
      break;
  }
  // Clearing only after a run that reached the drives keeps the file system out of most runs.
  if (host.paths_taken()) drives.Clear();
  return 0;
}
