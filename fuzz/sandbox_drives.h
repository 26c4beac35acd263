#pragma once

#include <filesystem>
#include <memory>

#include "../tests/services/temp_folder.h"
#include "services/dos_paths.h"
#include "services/drives.h"

namespace orvessa::fuzz {

// Drives A: to Z: as folders of a temporary sandbox, so that no script can reach a real file
// whatever path it names.
class SandboxDrives {
 public:
  SandboxDrives();

  services::DosPaths& paths() { return *paths_; }

  // Empties every drive and makes the paths anew, their current folder D:\ again, so that the
  // next input does not see what an earlier one left behind.
  void Clear();

 private:
  services::TempFolder sandbox_;
  const std::filesystem::path drives_folder_;
  const services::DriveTable drives_;
  std::unique_ptr<services::DosPaths> paths_;
};

}  // namespace orvessa::fuzz
