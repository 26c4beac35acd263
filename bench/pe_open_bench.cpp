// Opening a presentation file, finding every resource and reading the appended block cost the
// same with 1 MB of media as with 500 MB: media are mapped, never read.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "container/appended_block.h"
#include "container/pe_resources.h"
#include "container/pe_writer.h"

namespace {

using namespace orvessa::container;

const std::filesystem::path& BenchFolder() {
  static const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("orvessa-pe-open-bench-" + std::to_string(::getpid()));
  return folder;
}

double PeakMemoryMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Written once per size. The media file is sparse, so only the presentation takes disk space.
const std::filesystem::path& PresentationWithMedia(std::int64_t megabytes) {
  static std::map<std::int64_t, std::filesystem::path> written;
  if (const auto found = written.find(megabytes); found != written.end()) return found->second;

  std::filesystem::create_directories(BenchFolder());
  const std::string stem = std::to_string(megabytes) + "mb";
  const std::filesystem::path media = BenchFolder() / (stem + ".avi");
  std::ofstream(media).close();
  std::filesystem::resize_file(media, static_cast<std::uint64_t>(megabytes) << 20);

  const std::filesystem::path presentation = BenchFolder() / (stem + ".exe");
  std::vector<ResourceEntry> rcdata = {
      {"PDATA", std::string(20000, 'p')}, {"DATAE1", media}, {"SQLite3", std::string(600000, 's')}};
  for (int i = 1; i <= 50; ++i) {
    rcdata.push_back({"IDATA" + std::to_string(i), std::string(30000, 'i')});
  }
  WritePresentationExe(presentation, rcdata, "1\r\nbench");
  std::filesystem::remove(media);
  return written[megabytes] = presentation;
}

void BM_OpenFindEveryResourceAndReadBlock(benchmark::State& state) {
  const std::filesystem::path& file = PresentationWithMedia(state.range(0));
  for (auto _ : state) {
    const PeResources resources = PeResources::Open(file);
    std::size_t total = 0;
    for (const std::string& name : resources.RcDataNames()) {
      total += resources.FindRcData(name)->size();
    }
    std::string payload;
    ReadAppendedBlock(file, payload);
    benchmark::DoNotOptimize(total);
    benchmark::DoNotOptimize(payload);
  }
  state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
  // Writing streamed the media through a small buffer, so the peak stays far below the file.
  state.counters["peak_rss_MB"] = PeakMemoryMegabytes();
}
BENCHMARK(BM_OpenFindEveryResourceAndReadBlock)
    ->Arg(1)
    ->Arg(50)
    ->Arg(500)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(BenchFolder());
  return 0;
}
