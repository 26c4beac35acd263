// Statements per second of the script engine on the three loops that presentations run most:
// a counting loop of arithmetic, a While loop that builds a text and a loop of conditions.
#include <benchmark/benchmark.h>

#include <string>

#include "script_console.h"

namespace {

using Console = orvessa::bench::ScriptConsole;

void CountStatements(benchmark::State& state, double statements_per_run) {
  state.counters["statements_per_second"] = benchmark::Counter(
      statements_per_run * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_ForLoopArithmetic(benchmark::State& state) {
  Console console;
  const int passes = 1'000'000;
  const std::string script = "#s = 0\r2(#i=1," + std::to_string(passes) + ")\r#s = #s + #i * 2\r1";
  for (auto _ : state) {
    console.Run(script);
    benchmark::DoNotOptimize(console.Number("s"));
  }
  CountStatements(state, passes);
}
BENCHMARK(BM_ForLoopArithmetic)->Unit(benchmark::kMillisecond);

void BM_WhileLoopBuildingText(benchmark::State& state) {
  Console console;
  const int passes = 1000;
  const std::string script = "#i = 0\r$t = \"\"\r120(#i < " + std::to_string(passes) +
                             ")\r$t = $t + \"x\"\r#i = #i + 1\r1";
  for (auto _ : state) console.Run(script);
  // Each pass tests the condition and runs two lines.
  CountStatements(state, 3.0 * passes);
}
BENCHMARK(BM_WhileLoopBuildingText)->Unit(benchmark::kMillisecond);

void BM_ConditionLoop(benchmark::State& state) {
  Console console;
  const int passes = 1'000'000;
  const std::string script = "#b = 2\r2(#i=1," + std::to_string(passes) + ")\r0(#a=1)|(#b=2)\r1\r1";
  for (auto _ : state) console.Run(script);
  CountStatements(state, passes);
}
BENCHMARK(BM_ConditionLoop)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
