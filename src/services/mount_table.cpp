/*
 * Reads a mount table in the /proc/mounts format and finds the mount that holds a path.
 * ReadMountTable keeps each line's decoded, normalised mount point and its type, and MountHolding
 * searches that list.
 */
#include "services/mount_table.h"

#include <fstream>
#include <sstream>

#include "services/path_within.h"

namespace orvessa::services {
namespace {

// The kernel writes blanks, tabs, line breaks and backslashes of a mount point as "\ooo".
std::string DecodeOctalEscapes(const std::string& field) {
  std::string out;
  for (size_t i = 0; i < field.size(); ++i) {
    auto is_octal = [&](size_t at) {
      return at < field.size() && field[at] >= '0' && field[at] <= '7';
    };
    // Only a backslash followed by three octal digits is decoded: "my\040disk" becomes "my disk",
    // as 0·64 + 4·8 + 0 = 32, a blank.
    if (field[i] == '\\' && is_octal(i + 1) && is_octal(i + 2) && is_octal(i + 3)) {
      out.push_back(static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                      (field[i + 3] - '0')));
      i += 3;
    } else {
      out.push_back(field[i]);
    }
  }
  return out;
}

size_t CountParts(const std::filesystem::path& path) {
  size_t count = 0;
  // "/mnt/usb" counts 3: the root, "mnt" and "usb". An empty part, as from a trailing slash, does
  // not count.
  for (const auto& part : path) count += !part.empty();
  return count;
}

}  // namespace

std::vector<MountEntry> ReadMountTable(const std::filesystem::path& file) {
  std::vector<MountEntry> mounts;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string device, mount_point, type;
    // Lines with fewer than three fields are skipped, and a file that does not open gives an empty
    // list.
    if (fields >> device >> mount_point >> type) {
      mounts.push_back(
          {std::filesystem::path(DecodeOctalEscapes(mount_point)).lexically_normal(), type});
    }
  }
  return mounts;
}

const MountEntry* MountHolding(const std::vector<MountEntry>& mounts,
                               const std::filesystem::path& path) {
  const MountEntry* best = nullptr;
  size_t best_depth = 0;
  for (const auto& mount : mounts) {
    size_t depth = CountParts(mount.mount_point);
    // The deepest match wins. At equal depth the later line wins, as a later mount on the same
    // point covers an earlier one.
    if (RelativeWithin(path, mount.mount_point) && (!best || depth >= best_depth)) {
      best = &mount;
      best_depth = depth;
    }
  }
  return best;
}

}  // namespace orvessa::services
