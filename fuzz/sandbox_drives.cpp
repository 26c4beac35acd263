/*
 * Gives the script fuzzer drives A: to Z: as folders under a temporary sandbox's "drives" folder.
 * A made-up environment names a folder for each letter, and an empty file stands in for the mount
 * table. Clear drops the DosPaths, deletes and recreates every drive root, then builds new
 * DosPaths over the same table.
 */
#include "sandbox_drives.h"

#include <optional>
#include <string>

namespace orvessa::fuzz {
namespace {

// Every letter is set, so neither the real mounts nor "/" as Z: take part.
services::DriveTableConfig EveryLetterBelow(const std::filesystem::path& folder,
                                            const std::filesystem::path& mount_table) {
  services::DriveTableConfig config;
  config.mount_table = mount_table;
  // Answers only a name with exactly one character after the prefix, so ORVESSA_DRIVE_C gives the
  // drives folder's C and any longer name gives nothing.
  config.environment = [folder](const std::string& name) -> std::optional<std::string> {
    const std::string prefix = "ORVESSA_DRIVE_";
    if (name.size() != prefix.size() + 1 || !name.starts_with(prefix)) return std::nullopt;
    return (folder / name.substr(prefix.size())).string();
  };
  return config;
}

}  // namespace

SandboxDrives::SandboxDrives()
    : drives_folder_(sandbox_.path() / "drives"),
      drives_(EveryLetterBelow(drives_folder_, sandbox_.Write("mounts", ""))) {
  Clear();
}

void SandboxDrives::Clear() {
  paths_.reset();
  std::filesystem::remove_all(drives_folder_);
  for (const services::Drive& drive : drives_.Drives()) {
    std::filesystem::create_directories(drive.root);
  }
  paths_ = std::make_unique<services::DosPaths>(drives_);
}

}  // namespace orvessa::fuzz
