#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace orvessa::container {

// The block at the very end of a presentation file: a payload (splash switch "1" or "0", then
// free text) followed by a 4-byte little-endian trailer holding the payload length + 4.

// False when the file does not exist or holds no block (a trailer larger than the file, or a
// file shorter than a trailer). A trailer below 4 throws ContainerError("Executable file is
// corrupted."). Reads only the trailer and the payload, however large the file.
bool ReadAppendedBlock(const std::filesystem::path& path, std::string& payload);

// The same over a file already in memory.
bool ReadAppendedBlockFrom(std::string_view file_bytes, std::string& payload);

// Appends the payload and its trailer; false when the file does not exist. An earlier block
// stays in the file, hidden behind the new one.
bool AppendBlock(const std::filesystem::path& path, std::string_view payload);

}  // namespace orvessa::container
