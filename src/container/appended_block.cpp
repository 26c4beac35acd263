/*
 * Reads and appends a payload stored at a file's end behind a length trailer. A single template
 * does the trailer-then-payload read for both a file on disk and bytes in memory. Appending writes
 * payload and trailer in one write and rolls the file back if that write fails.
 */
#include "container/appended_block.h"

#include <fcntl.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

#include "container/container_error.h"
#include "container/little_endian.h"
#include "container/posix_file.h"

namespace orvessa::container {
namespace {

constexpr std::size_t kTrailerSize = 4;

// `read_at(offset, out, length)` fills `out` from the file; used once for the trailer and once
// for the payload.
template <typename ReadAt>
bool ReadBlock(std::uint64_t file_size, ReadAt read_at, std::string& payload) {
  if (file_size < kTrailerSize) return false;
  char trailer[kTrailerSize];
  read_at(file_size - kTrailerSize, trailer, kTrailerSize);
  const std::uint32_t block_size = LoadLittleEndian<std::uint32_t>(trailer);
  // A trailer counts its own 4 bytes, so a value below 4 cannot be a length; exactly 4 gives an
  // empty payload.
  if (block_size < kTrailerSize) throw ContainerError("Executable file is corrupted.");
  if (block_size > file_size) return false;
  payload.resize(block_size - kTrailerSize);
  // The block starts block_size bytes from the end: a 1000-byte file whose trailer says 104 yields
  // 100 payload bytes, read from offset 896.
  read_at(file_size - block_size, payload.data(), payload.size());
  return true;
}

}  // namespace

bool ReadAppendedBlock(const std::filesystem::path& path, std::string& payload) {
  const std::optional<PosixFile> file = PosixFile::OpenIfExists(path, O_RDONLY);
  if (!file) return false;
  file->LockAgainstWriters(false);
  const auto read_at = [&](std::uint64_t offset, char* out, std::size_t length) {
    file->ReadExactlyAt(offset, out, length);
  };
  return ReadBlock(file->Size(), read_at, payload);
}

bool ReadAppendedBlockFrom(std::string_view file_bytes, std::string& payload) {
  const auto read_at = [&](std::uint64_t offset, char* out, std::size_t length) {
    // Offsets stay in bounds because ReadBlock reads the payload only after checking that the
    // trailer's length fits the file.
    std::memcpy(out, file_bytes.data() + offset, length);
  };
  return ReadBlock(file_bytes.size(), read_at, payload);
}

bool AppendBlock(const std::filesystem::path& path, std::string_view payload) {
  // The trailer stores payload size plus 4 in 32 bits, so a larger payload could not be recorded.
  if (payload.size() > std::numeric_limits<std::uint32_t>::max() - kTrailerSize) {
    throw ContainerError("The appended block is too large.");
  }
  const std::optional<PosixFile> file = PosixFile::OpenIfExists(path, O_WRONLY | O_APPEND);
  if (!file) return false;
  file->LockAgainstWriters(true);
  const std::uint64_t old_size = file->Size();
  const auto block_size = static_cast<std::uint32_t>(payload.size() + kTrailerSize);
  std::string block(payload);
  AppendLittleEndian(block, block_size);
  try {
    file->WriteAll(block);
  } catch (const ContainerError&) {
    // A payload without its trailer would make the file unreadable; leave it as it was.
    file->Truncate(old_size);
    // Rethrown after truncating, so the caller still sees the write failure.
    throw;
  }
  return true;
}

}  // namespace orvessa::container
