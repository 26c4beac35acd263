// Any input must give resources or a ContainerError: no crash, hang or huge allocation.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "container/appended_block.h"
#include "container/container_error.h"
#include "container/pe_resources.h"
#include "text/ascii_case.h"

namespace {

using namespace orvessa::container;

volatile std::uint8_t sink;  // keeps the reads of every byte from being optimised away

void ReadResources(std::string_view file) {
  try {
    const PeResources resources(file);
    std::uint8_t checksum = 0;
    for (const std::string& name : resources.RcDataNames()) {
      const std::optional<std::string_view> data =
          resources.FindRcData(orvessa::text::AsciiLower(name));
      if (!data) __builtin_trap();  // every listed name must be found again
      // Touch every byte, so that a view outside the input shows at once.
      for (const char c : *data) checksum = static_cast<std::uint8_t>(checksum + c);
    }
    sink = checksum;
  } catch (const ContainerError&) {
  }
}

void ReadBlock(std::string_view file) {
  try {
    std::string payload;
    if (ReadAppendedBlockFrom(file, payload) && payload.size() + 4 > file.size()) {
      __builtin_trap();
    }
  } catch (const ContainerError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view file(reinterpret_cast<const char*>(data), size);
  ReadResources(file);
  ReadBlock(file);
  return 0;
}
