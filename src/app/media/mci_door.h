#pragma once

#include <QObject>
#include <filesystem>
#include <optional>
#include <vector>

#include "services/drives.h"
#include "services/mount_table.h"

namespace orvessa::app {

// The mount point of the medium the presentation plays from (drive D:), when that is a disc or
// a removable medium; nothing for a fixed disk.
std::optional<std::filesystem::path> PresentationMediumMount(
    const services::DriveTable& drives, const std::vector<services::MountEntry>& mounts);

// The tray of the presentation's drive, moved by the system's eject program. A failure goes to
// the media channel only.
class MciDoor {
 public:
  explicit MciDoor(const services::DriveTable& drives) : drives_(drives) {}

  void Open();
  void Close();

 private:
  void RunEject(const std::filesystem::path& mount_point, bool close_tray);

  const services::DriveTable& drives_;
  // An open tray has taken its medium's mount away; closing it goes by this one.
  std::optional<std::filesystem::path> opened_;
  QObject processes_;
};

}  // namespace orvessa::app
