/*
 * Reports free space from statvfs and refuses an extraction that would leave less than
 * kFreeSpaceMargin free, giving the sizes in the error text.
 */
#include "services/free_space.h"

#include <sys/statvfs.h>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace orvessa::services {
namespace {

std::string ByteSize(std::uintmax_t bytes) {
  // 1023 gives "1023 bytes" and 1536 gives "1.5 KB"; the units stop at TB, so 2^50 bytes reads
  // "1024.0 TB".
  if (bytes < 1024) return std::to_string(bytes) + " bytes";
  static constexpr const char* kUnits[] = {"KB", "MB", "GB", "TB"};
  double size = static_cast<double>(bytes) / 1024;
  std::size_t unit = 0;
  while (size >= 1024 && unit + 1 < std::size(kUnits)) {
    size /= 1024;
    ++unit;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.1f %s", size, kUnits[unit]);
  return text;
}

}  // namespace

std::optional<std::uintmax_t> FreeSpace(const std::filesystem::path& folder) {
  struct statvfs info {};
  if (::statvfs(folder.c_str(), &info) != 0) return std::nullopt;
  // f_bavail counts the blocks open to unprivileged users, in units of f_frsize.
  return std::uintmax_t{info.f_bavail} * info.f_frsize;
}

void RequireFreeSpace(std::uintmax_t needed, const std::filesystem::path& folder,
                      const FreeSpaceQuery& free_space) {
  const std::optional<std::uintmax_t> free = free_space(folder);
  // needed <= *free is tested first so that the subtraction cannot wrap around.
  if (!free || (needed <= *free && *free - needed >= kFreeSpaceMargin)) return;
  throw std::runtime_error("Not enough free disk space in \"" + folder.string() + "\": the files " +
                           "to extract take " + ByteSize(needed) + ", " + ByteSize(*free) +
                           " is free and " + ByteSize(kFreeSpaceMargin) + " must stay free.");
}

}  // namespace orvessa::services
