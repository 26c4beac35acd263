/*
 * Answers script questions about drives and memory by returning fixed values for bad or unused
 * input instead of throwing. A drive is named by the first character of the text, upper-cased.
 * Disk figures come from std::filesystem::space on the drive's root, and memory figures come from
 * /proc/meminfo.
 */
#include "services/drive_queries.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "text/ascii_case.h"

namespace orvessa::services {
namespace {

std::int64_t DiskBytes(const DriveTable& drives, std::string_view drive, bool total) {
  // For example, "c:\" gives 'C'; empty text gives '\0', which fails the range check and returns
  // 0.
  const char letter = drive.empty() ? '\0' : text::AsciiUpper(drive[0]);
  if (letter < 'A' || letter > 'Z') return 0;
  const auto root = drives.Root(letter);
  // A valid letter that is not in use gives -1.
  if (!root) return -1;
  std::error_code error;
  const std::filesystem::space_info space = std::filesystem::space(*root, error);
  if (error) return -1;
  // available counts the space open to an unprivileged process, which can be less than free space.
  return static_cast<std::int64_t>(total ? space.capacity : space.available);
}

// A figure of /proc/meminfo in bytes.
std::int64_t MemoryBytes(std::string_view field) {
  std::ifstream meminfo("/proc/meminfo");
  std::string line;
  while (std::getline(meminfo, line)) {
    // The field must be followed directly by ':', so a longer field that only starts with the same
    // name does not match.
    if (!line.starts_with(field) || line.size() <= field.size() || line[field.size()] != ':') {
      continue;
    }
    std::istringstream figures(line.substr(field.size() + 1));
    std::int64_t kibibytes = 0;
    figures >> kibibytes;
    // The figures are in kB, that is 1024 bytes: "MemTotal: 16318480 kB" gives 16710123520. A
    // failed parse leaves 0.
    return kibibytes * 1024;
  }
  return 0;
}

}  // namespace

int DriveKindByName(std::string_view name) {
  // The index of each name is its code, so "CDROM" gives 2.
  constexpr std::string_view kNames[] = {"UNKNOWN", "FIXED", "CDROM",
                                         "NETWORK", "RAM",   "REMOVABLE"};
  for (int code = 0; code < static_cast<int>(std::size(kNames)); ++code) {
    if (name == kNames[code]) return code;
  }
  return 0;
}

int CountUsedDrives(const DriveTable& drives) {
  return static_cast<int>(drives.Drives().size());
}

int CountDrivesOfKind(const DriveTable& drives, int code) {
  int count = 0;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    // Unused letters report kUnknown, so they are counted under code 0.
    if (static_cast<int>(drives.Kind(letter)) == code) ++count;
  }
  return count;
}

std::string RemovableDriveLetter(const DriveTable& drives, int n) {
  const std::vector<char> letters = drives.RemovableLetters();
  if (n < 1 || n > static_cast<int>(letters.size())) return "";
  // n counts from 1, so n = 1 gives letters[0].
  return std::string(1, letters[static_cast<std::size_t>(n - 1)]);
}

std::int64_t DiskTotalBytes(const DriveTable& drives, std::string_view drive) {
  return DiskBytes(drives, drive, true);
}

std::int64_t DiskFreeBytes(const DriveTable& drives, std::string_view drive) {
  return DiskBytes(drives, drive, false);
}

bool IsDriveReady(const DriveTable& drives, std::string_view drive) {
  // A drive that is unused, unreadable or of zero capacity is not ready.
  return DiskTotalBytes(drives, drive) > 0;
}

std::int64_t PhysicalMemoryTotal() {
  return MemoryBytes("MemTotal");
}

std::int64_t PhysicalMemoryFree() {
  return MemoryBytes("MemAvailable");
}

}  // namespace orvessa::services
