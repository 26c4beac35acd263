#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "script/headless_host.h"
#include "script/runtime.h"
#include "services/dos_paths.h"
#include "services/temp_folder.h"

namespace orvessa::app {

// A runtime for the arguments of object operations, with its drive C: in a folder of its own.
struct HeadlessScripts {
  static services::DriveTableConfig Config(const std::filesystem::path& folder) {
    services::DriveTableConfig config;
    config.presentation_folder = folder;
    config.mount_table = folder / "no-mounts";
    config.environment = [folder](const std::string& name) -> std::optional<std::string> {
      if (name == "XDG_DATA_HOME") return folder.string();
      return std::nullopt;
    };
    return config;
  }

  services::TempFolder folder;
  services::DosPaths paths{services::DriveTable(Config(folder.path()))};
  script::HeadlessHost host{paths, "Main", {}};
  script::Runtime runtime{host};
};

}  // namespace orvessa::app
