// Registry and settings-file operations per second through the script commands and reads, as a
// presentation that keeps its progress runs them: 10,000 registry writes (each its own
// transaction) and reads of 100 values, and 10,000 reads of a settings file of 1,000 keys.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "script/headless_host.h"
#include "script/runtime.h"
#include "script/statements.h"
#include "services/dos_paths.h"

namespace {

using namespace orvessa;

constexpr int kOperations = 10'000;

// A blank presentation whose drives C: and D: are folders of a fresh temporary folder, so that
// the registry starts empty.
class Console {
 public:
  Console()
      : folder_(MakeFolder()),
        paths_(services::DriveTable(Config(folder_))),
        host_(paths_, "Main", {"D:\\player.exe"}),
        runtime_(host_) {}
  ~Console() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  void Run(const std::string& text) {
    script::DoActions(runtime_, script::ScriptTarget{}, text, 0);
  }
  double Number(const std::string& name) { return runtime_.values.GetNumberVar(name); }
  const std::filesystem::path& folder() const { return folder_; }

 private:
  static std::filesystem::path MakeFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "orvessa-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    std::filesystem::create_directories(std::filesystem::path(pattern) / "d");
    return pattern;
  }
  static services::DriveTableConfig Config(const std::filesystem::path& folder) {
    services::DriveTableConfig config;
    config.presentation_folder = folder / "d";
    config.environment = [c = (folder / "c").string()](const std::string& name) {
      return name == "ORVESSA_DRIVE_C" ? std::optional<std::string>(c) : std::nullopt;
    };
    return config;
  }

  std::filesystem::path folder_;
  services::DosPaths paths_;
  script::HeadlessHost host_;
  script::Runtime runtime_;
};

void CountOperations(benchmark::State& state) {
  state.counters["operations_per_second"] = benchmark::Counter(
      kOperations * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

const std::string kLoop = "2(#i=1," + std::to_string(kOperations) + ")\r";

void BM_RegistryWrites(benchmark::State& state) {
  Console console;
  console.Run("50(\"Software\\Bench\",1)");
  for (auto _ : state) console.Run(kLoop + "54(\"v\" + #i, #i)\r1");
  CountOperations(state);
}
BENCHMARK(BM_RegistryWrites)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_RegistryReads(benchmark::State& state) {
  Console console;
  console.Run("50(\"Software\\Bench\",1)\r2(#i=0,99)\r54(\"v\" + #i, #i)\r1");
  // 100 rounds over the 100 values.
  for (auto _ : state) console.Run("2(#r=1,100)\r2(#k=0,99)\r#s = @62%(\"v\" + #k)\r1\r1");
  benchmark::DoNotOptimize(console.Number("s"));
  CountOperations(state);
}
BENCHMARK(BM_RegistryReads)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_SettingsFileReads(benchmark::State& state) {
  Console console;
  std::ofstream ini(console.folder() / "d" / "big.ini", std::ios::binary);
  for (int section = 0; section < 10; ++section) {
    ini << "[s" << section << "]\r\n";
    for (int key = 0; key < 100; ++key) ini << "k" << key << "=" << key << ".5\r\n";
  }
  ini.close();
  console.Run("102(\"D:\\big.ini\")");
  for (auto _ : state) {
    // 10 rounds over the 1,000 keys.
    console.Run("2(#r=1,10)\r2(#a=0,9)\r2(#b=0,99)\r#s = @68%(\"s\" + #a,\"k\" + #b)\r1\r1\r1");
  }
  benchmark::DoNotOptimize(console.Number("s"));
  CountOperations(state);
}
BENCHMARK(BM_SettingsFileReads)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
