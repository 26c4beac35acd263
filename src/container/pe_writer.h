#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace orvessa::container {

// One raw-data resource to write: its bytes, or a host file whose bytes are streamed in.
struct ResourceEntry {
  std::string name;  // ASCII; stored upper-case, as resource compilers do
  std::variant<std::string, std::filesystem::path> content;
};

// Writes a Windows executable (PE32) holding the resources and, when given, the appended block.
// The file appears complete or not at all: it is written beside `out` under a temporary name
// and renamed at the end. Throws ContainerError naming the problem (a missing media file, a bad
// or repeated name, resources over 4 GiB).
void WritePresentationExe(const std::filesystem::path& out,
                          const std::vector<ResourceEntry>& rcdata,
                          const std::optional<std::string>& appended_payload);

}  // namespace orvessa::container
