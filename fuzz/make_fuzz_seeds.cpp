// Writes small valid inputs for the fuzzers: make_fuzz_seeds DIR fills DIR/pe and DIR/container.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "container/container_error.h"
#include "container/container_writer.h"
#include "container/pe_writer.h"
#include "container/scramble.h"

namespace {

using namespace orvessa::container;
using namespace std::string_literals;

std::string SampleContainer(ScrambleKey key) {
  return JoinFields({ScrambleText("KVC\x01", key), ScrambleText("Title", key),
                     ScrambleText("EMBD", key) + "\x05" + ScrambleText("intro.htm", key),
                     ScrambleText("FORM", key) + "\x05" + ScrambleText("Page1", key),
                     "raw\0bytes"s});
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_fuzz_seeds DIR\n");
    return 2;
  }
  const std::filesystem::path pe = std::filesystem::path(argv[1]) / "pe";
  const std::filesystem::path container = std::filesystem::path(argv[1]) / "container";
  std::filesystem::create_directories(pe);
  std::filesystem::create_directories(container);
  try {
    const std::string sample = SampleContainer(ScrambleKey{7});
    WritePresentationExe(pe / "empty.exe", {}, std::nullopt);
    WritePresentationExe(pe / "one.exe", {{"PDATA", sample}}, "1\r\nfree text");
    WritePresentationExe(pe / "several.exe",
                         {{"PDATA", sample},
                          {"DATAE1", "<html></html>"s},
                          {"IDATA1", "\x89PNG\r\n\x1a\n"s},
                          {"BDATAG1", ""s}},
                         "0");
    WriteFile(container / "sample.bin", sample);
    WriteFile(container / "key99.bin", SampleContainer(ScrambleKey{99}));
  } catch (const ContainerError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
