#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/media/mci_device.h"

namespace orvessa::app {

// The player's open aliases, by name in any letter case.
class MciDevices {
 public:
  // An alias already open is closed first. Throws objects::MediaError when the file cannot be
  // played.
  void Open(std::string_view alias, const std::filesystem::path& file,
            const std::string& shown_name);
  // Throws MciError when the alias is not open.
  MciDevice& Find(std::string_view alias);
  void Close(std::string_view alias);
  // Also at shutdown, before the extracted files go.
  void CloseAll();

 private:
  std::map<std::string, std::unique_ptr<MciDevice>> devices_;
};

}  // namespace orvessa::app
