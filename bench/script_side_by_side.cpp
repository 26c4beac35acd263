// The script engine beside CPython 3 and Lua 5.4 on the same loops, in the same run: CPU time,
// median of interleaved rounds, each interpreter timing its own loop so that its start-up is
// left out. Every variable is a global one in all three languages, as script variables are
// (Lua's loop counter excepted, which the language makes local). Ratios above 1 mean the
// engine is the faster.
//
//   script_side_by_side [rounds]
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "script_console.h"

namespace {

using orvessa::bench::ScriptConsole;

struct Loop {
  std::string label;
  long passes;
  int repeats;  // short loops run several times so that a round lasts long enough to time
  double statements_per_pass;
  std::string script;
  // One run in each interpreter, N being the number of passes; the check is an expression
  // whose value the engine's check must equal.
  std::string python;
  std::string python_check;
  std::string lua;
  std::string lua_check;
  std::function<double(ScriptConsole&)> check;

  double Statements() const { return static_cast<double>(passes) * repeats * statements_per_pass; }
};

// The For and condition loops run long enough (a tenth of a second and more of the engine's
// time) that a hiccup of a virtual machine's clock cannot decide a ratio: at a million passes a
// round took 25 ms, and single rounds measured half the rate.
constexpr long kLoopPasses = 5'000'000;

Loop ForLoop() {
  const long n = kLoopPasses;
  return {"For: #s = #s + #i * 2",
          n,
          1,
          1,
          "#s = 0\r2(#i=1," + std::to_string(n) + ")\r#s = #s + #i * 2\r1",
          "    s = 0\n    for i in range(1, N + 1):\n        s = s + i * 2\n",
          "s",
          "  s = 0\n  for i = 1, N do s = s + i * 2 end\n",
          "s",
          [](ScriptConsole& console) { return console.Number("s"); }};
}

Loop TextLoop(long characters, int repeats) {
  return {"While: text of " + std::to_string(characters) + " characters",
          characters,
          repeats,
          3,  // the condition and two lines
          "#i = 0\r$t = \"\"\r120(#i < " + std::to_string(characters) +
              ")\r$t = $t + \"x\"\r#i = #i + 1\r1",
          "    i = 0\n    t = ''\n    while i < N:\n        t = t + 'x'\n        i = i + 1\n",
          "len(t)",
          "  i = 0\n  t = ''\n  while i < N do\n    t = t .. 'x'\n    i = i + 1\n  end\n",
          "#t",
          [](ScriptConsole& console) { return static_cast<double>(console.Text("t").size()); }};
}

Loop ConditionLoop() {
  const long n = kLoopPasses;
  return {"Conditions: (#a=1)|(#b=2)",
          n,
          1,
          1,
          "#a = 0\r#b = 2\r2(#i=1," + std::to_string(n) + ")\r0(#a=1)|(#b=2)\r1\r1",
          "    a = 0\n    b = 2\n    for i in range(1, N + 1):\n        if a == 1 or b == 2:\n"
          "            pass\n",
          "b",
          "  a = 0\n  b = 2\n  for i = 1, N do\n    if a == 1 or b == 2 then end\n  end\n",
          "b",
          [](ScriptConsole& console) { return console.Number("b"); }};
}

double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Timing {
  double seconds;
  double check;
};

Timing RunEngine(ScriptConsole& console, const Loop& loop) {
  const double start = CpuSeconds();
  for (int i = 0; i < loop.repeats; ++i) console.Run(loop.script);
  return {CpuSeconds() - start, loop.check(console)};
}

// The interpreter prints its loop's CPU seconds and the check; nothing when it cannot run.
std::optional<Timing> RunInterpreter(const std::string& command, const std::string& program,
                                     const std::string& extension) {
  const auto path = std::filesystem::temp_directory_path() /
                    ("script_side_by_side_" + std::to_string(getpid()) + extension);
  std::ofstream(path) << program;
  FILE* pipe = popen((command + " " + path.string() + " 2>/dev/null").c_str(), "r");
  std::string output;
  if (pipe != nullptr) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    if (pclose(pipe) != 0) output.clear();
  }
  std::filesystem::remove(path);
  std::istringstream fields(output);
  Timing timing{};
  if (!(fields >> timing.seconds >> timing.check)) return std::nullopt;
  return timing;
}

std::string PythonProgram(const Loop& loop) {
  return "import time\nN = " + std::to_string(loop.passes) +
         "\nt0 = time.process_time()\nfor _round in range(" + std::to_string(loop.repeats) +
         "):\n" + loop.python + "print(time.process_time() - t0, " + loop.python_check + ")\n";
}

std::string LuaProgram(const Loop& loop) {
  return "local N = " + std::to_string(loop.passes) + "\nlocal t0 = os.clock()\nfor _ = 1, " +
         std::to_string(loop.repeats) + " do\n" + loop.lua + "end\nprint(os.clock() - t0, " +
         loop.lua_check + ")\n";
}

double Median(std::vector<double> values) {
  if (values.empty()) return NAN;
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 != 0 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// Median CPU seconds of each contender; NaN for one that did not run or got another result.
struct Row {
  double engine;
  double python;
  double lua;
};

Row Measure(ScriptConsole& console, const Loop& loop, int rounds) {
  std::vector<double> engine, python, lua;
  const std::string python_program = PythonProgram(loop);
  const std::string lua_program = LuaProgram(loop);
  for (int round = 0; round < rounds; ++round) {
    const Timing ours = RunEngine(console, loop);
    engine.push_back(ours.seconds);
    const auto agrees = [&](const std::optional<Timing>& theirs) {
      if (theirs && theirs->check == ours.check) return true;
      if (theirs)
        std::fprintf(stderr, "%s: another result than the engine's\n", loop.label.c_str());
      return false;
    };
    if (const auto theirs = RunInterpreter("python3", python_program, ".py"); agrees(theirs)) {
      python.push_back(theirs->seconds);
    }
    if (const auto theirs = RunInterpreter("lua5.4", lua_program, ".lua"); agrees(theirs)) {
      lua.push_back(theirs->seconds);
    }
  }
  const auto median_of_all = [&](std::vector<double>& times) {
    return static_cast<int>(times.size()) == rounds ? Median(times) : NAN;
  };
  return {median_of_all(engine), median_of_all(python), median_of_all(lua)};
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const std::vector<Loop> loops = {ForLoop(), TextLoop(1'000, 100), TextLoop(10'000, 10),
                                   TextLoop(100'000, 1), ConditionLoop()};
  ScriptConsole console;
  std::printf("%-38s %12s %12s %12s %9s %9s\n", "loop (M statements/s, CPU)", "engine", "CPython",
              "Lua 5.4", "/CPython", "/Lua");
  bool python_goal = true;
  bool lua_goal = true;
  for (const Loop& loop : loops) {
    const Row row = Measure(console, loop, rounds);
    const double millions = loop.Statements() / 1e6;
    std::printf("%-38s %12.2f %12.2f %12.2f %9.2f %9.2f\n", loop.label.c_str(),
                millions / row.engine, millions / row.python, millions / row.lua,
                row.python / row.engine, row.lua / row.engine);
    python_goal = python_goal && row.python / row.engine >= 1.0;
    if (&loop == &loops.front()) lua_goal = row.lua / row.engine >= 1.0 / 3;
    std::fflush(stdout);
  }
  std::printf("goal: at least CPython's rate on every loop: %s\n", python_goal ? "met" : "missed");
  std::printf("goal: For loop within 3x of Lua: %s\n", lua_goal ? "met" : "missed");
  return 0;
}
