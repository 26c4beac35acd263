/*
 * Keeps the open media devices keyed by their alias in lower case, so "Song" and "SONG" name the
 * same device. Open replaces an existing device, while Find and Close throw MciError for an alias
 * that is not open.
 */
#include "app/media/mci_devices.h"

#include "text/ascii_case.h"

namespace orvessa::app {

void MciDevices::Open(std::string_view alias, const std::filesystem::path& file,
                      const std::string& shown_name) {
  std::string key = text::AsciiLower(alias);
  // The old device is destroyed before the new one is built, so if building throws, the alias
  // stays closed.
  devices_.erase(key);
  auto device = std::make_unique<MciDevice>(file, shown_name);
  devices_[std::move(key)] = std::move(device);
}

MciDevice& MciDevices::Find(std::string_view alias) {
  const auto found = devices_.find(text::AsciiLower(alias));
  if (found == devices_.end()) throw MciError("the alias " + std::string(alias) + " is not open");
  return *found->second;
}

void MciDevices::Close(std::string_view alias) {
  if (devices_.erase(text::AsciiLower(alias)) == 0) {
    throw MciError("the alias " + std::string(alias) + " is not open");
  }
}

void MciDevices::CloseAll() {
  devices_.clear();
}

}  // namespace orvessa::app
