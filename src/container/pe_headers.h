#pragma once

#include <cstdint>
#include <string>

namespace orvessa::container {

// The fixed frame of the executables we write: headers, a code section with one instruction and
// a resource section, which comes last so that it can grow with the media.
inline constexpr std::uint32_t kSectionAlignment = 0x1000;
inline constexpr std::uint32_t kFileAlignment = 0x200;
inline constexpr std::uint32_t kResourceSectionRva = 0x2000;
inline constexpr std::uint32_t kResourceSectionFileOffset = 0x400;
// The largest resource section whose addresses and image size still fit in 32 bits.
inline constexpr std::uint64_t kMaxResourceSectionSize =
    0x100000000 - kResourceSectionRva - kSectionAlignment;

constexpr std::uint64_t AlignUp(std::uint64_t value, std::uint64_t alignment) {
  return (value + alignment - 1) / alignment * alignment;
}

// The first kResourceSectionFileOffset bytes of the file: DOS header and stub, PE32 headers,
// section table and the code section.
std::string BuildPeHeaders(std::uint32_t resource_section_size);

}  // namespace orvessa::container
