#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvessa::container {

struct ResourceDirectoryLayout {
  // The directory tree, the data entries and the names: the start of the resource section.
  std::string directory;
  // Where each resource's data begins, counted from the start of the section.
  std::vector<std::uint64_t> data_offsets;
  // The directory and all the data.
  std::uint64_t section_size = 0;
};

// Lays out a resource section holding raw-data resources of the given sizes under the given
// names, which must already be upper-case, sorted and unique: the order in which a loader
// searches them. Throws ContainerError when the section would not fit a 32-bit image.
ResourceDirectoryLayout LayOutRcData(const std::vector<std::string>& names,
                                     const std::vector<std::uint64_t>& sizes);

}  // namespace orvessa::container
