#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "../services/temp_folder.h"
#include "services/dos_paths.h"

namespace orvessa::script {

// Drives in a temporary folder: D: is the presentation's folder, C: the Windows drive and, when
// asked for, E: a memory stick.
class TestDrives {
 public:
  explicit TestDrives(bool with_memory_stick = false) {
    folder_.Write("mounts", with_memory_stick ? "/dev/sdb1 /media/test/stick vfat rw 0 0\n" : "");
    std::filesystem::create_directories(folder_.path() / "d");
    services::DriveTableConfig config;
    config.presentation_folder = folder_.path() / "d";
    config.mount_table = folder_.path() / "mounts";
    config.environment = [data = (folder_.path() / "data").string()](const std::string& name) {
      return name == "XDG_DATA_HOME" ? std::optional<std::string>(data) : std::nullopt;
    };
    paths_ = std::make_unique<services::DosPaths>(services::DriveTable(config));
  }

  services::DosPaths& paths() { return *paths_; }
  void WriteOnD(const std::string& name, std::string_view bytes) {
    folder_.Write("d/" + name, bytes);
  }

 private:
  services::TempFolder folder_;
  std::unique_ptr<services::DosPaths> paths_;
};

}  // namespace orvessa::script
