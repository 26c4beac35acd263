// Throughput of the one variable store that every script thread shares: each benchmark thread
// writes and reads a number, either under a name of its own or all under one name.
#include <benchmark/benchmark.h>

#include <string>

#include "script/values.h"

namespace {

orvessa::script::Variables& Store() {
  static orvessa::script::Variables store;
  return store;
}

void WriteAndRead(benchmark::State& state, const std::string& name) {
  orvessa::script::Variables& store = Store();
  double value = 0;
  for (auto _ : state) {
    store.SetNumberVar(name, value);
    value = store.GetNumberVar(name) + 1;
  }
  benchmark::DoNotOptimize(value);
  state.counters["operations_per_second"] = benchmark::Counter(
      2.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_DistinctNames(benchmark::State& state) {
  WriteAndRead(state, "counter" + std::to_string(state.thread_index()));
}

void BM_SharedName(benchmark::State& state) {
  WriteAndRead(state, "counter");
}

BENCHMARK(BM_DistinctNames)->Threads(1)->Threads(2)->Threads(8)->UseRealTime();
BENCHMARK(BM_SharedName)->Threads(1)->Threads(2)->Threads(8)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
