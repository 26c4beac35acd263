#pragma once

#include <string>
#include <string_view>

namespace orvessa::services {
class DosPaths;
}

namespace orvessa::app {

// The folders the presentation's paths are built from, in Windows form, each ending in "\".
struct StartupPaths {
  std::string program_folder;
  std::string windows_folder;
  std::string temp_folder;

  std::string SystemFolder() const { return windows_folder + "System32\\"; }
  std::string ExtractionFolder() const { return temp_folder + "KVTEMP\\"; }
  std::string LanReceiveFile() const { return ExtractionFolder() + "LAN.tmp"; }
};

// The program folder is the folder of the presentation file's Windows path.
StartupPaths MakeStartupPaths(const services::DosPaths& paths, std::string_view program_path);

// Replaces every "[src]", "[win]", "[tmp]", "[sys]" and "[embed]" (in any letter case, in that
// order) when the text holds a "[", then turns each doubled backslash into one.
std::string ParsePathDirect(std::string_view text, const StartupPaths& folders);

}  // namespace orvessa::app
