#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace orvessa::services {

struct MountEntry {
  std::filesystem::path mount_point;
  std::string type;  // "ext4", "iso9660", "vfat", ...
};

// Reads a table in the format of /proc/self/mounts, in its order; empty when it cannot be read.
std::vector<MountEntry> ReadMountTable(const std::filesystem::path& file);

// The mount that holds `path` (absolute and normal): the deepest mount point, and of several on
// the same point the last, which hides the others.
const MountEntry* MountHolding(const std::vector<MountEntry>& mounts,
                               const std::filesystem::path& path);

}  // namespace orvessa::services
