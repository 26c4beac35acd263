/*
 * Tests which mount the player would eject for the disc door: the mount holding the presentation
 * folder, and only when that mount is a disc or a removable medium.
 */
#include "app/media/mci_door.h"

#include <gtest/gtest.h>

#include "services/mount_table.h"
#include "services/temp_folder.h"

namespace orvessa::app {
namespace {

namespace fs = std::filesystem;

// A mount table in the /proc/mounts layout: device, mount point, filesystem type, options and two
// numbers.
constexpr char kMounts[] =
    "/dev/sda1 / ext4 rw 0 0\n"
    "/dev/sr0 /mnt/disc iso9660 ro 0 0\n"
    "/dev/sr1 /media/user/CD udf ro 0 0\n"
    "/dev/sdb1 /media/user/STICK vfat rw 0 0\n"
    "server:/export /mnt/net nfs4 rw 0 0\n";

TEST(MciDoorTest, EjectsOnlyTheMountOfADiscOrRemovableMediumThePresentationIsOn) {
  services::TempFolder folder;
  const fs::path mount_file = folder.Write("mounts", kMounts);
  const auto mounts = services::ReadMountTable(mount_file);
  // /srv/show lies on the ext4 root and /mnt/net on nfs4, so neither gives a mount to eject.
  const std::pair<fs::path, std::optional<fs::path>> cases[] = {
      // The mount, not the presentation's own folder within it.
      {"/mnt/disc/show", fs::path("/mnt/disc")},
      {"/media/user/CD", fs::path("/media/user/CD")},
      {"/media/user/STICK/shows/one", fs::path("/media/user/STICK")},
      {"/srv/show", std::nullopt},
      {"/mnt/net/show", std::nullopt},
  };
  for (const auto& [presentation, expected] : cases) {
    SCOPED_TRACE(presentation);
    // A drive table per case with its presentation folder, the mount table file and an environment
    // with only HOME set.
    const services::DriveTable drives({presentation, mount_file, [](const std::string& name) {
                                         return name == "HOME" ? std::optional<std::string>("/h")
                                                               : std::nullopt;
                                       }});
    EXPECT_EQ(PresentationMediumMount(drives, mounts), expected);
  }
}

}  // namespace
}  // namespace orvessa::app
