#include "services/drive_queries.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace orvessa::services {
namespace {

// C: and D: in folders of the test, a CD at E:, sticks at F: and G:, a removable drive at A:
// through an override, and Q: pointing at a folder that does not exist.
class DriveQueriesTest : public ::testing::Test {
 protected:
  DriveQueriesTest() {
    std::filesystem::create_directories(folder_.path() / "show");
    drives_.emplace(DriveTableConfig{folder_.path() / "show",
                                     folder_.Write("mounts",
                                                   "/dev/sr0 /media/u/CD iso9660 ro 0 0\n"
                                                   "/dev/sdb1 /media/u/ONE vfat rw 0 0\n"
                                                   "/dev/sdc1 /media/u/TWO vfat rw 0 0\n"),
                                     [this](const std::string& name) -> std::optional<std::string> {
                                       if (name == "XDG_DATA_HOME")
                                         return (folder_.path() / "data").string();
                                       if (name == "ORVESSA_DRIVE_A") return "/media/u/ONE/floppy";
                                       if (name == "ORVESSA_DRIVE_Q")
                                         return (folder_.path() / "gone").string();
                                       return std::nullopt;
                                     }});
  }

  TempFolder folder_;
  std::optional<DriveTable> drives_;
};

TEST_F(DriveQueriesTest, LettersKindsAndCounts) {
  const DriveTable& drives = *drives_;
  for (const auto& [name, code] : std::vector<std::pair<std::string, int>>{
           {"FIXED", 1}, {"CDROM", 2}, {"REMOVABLE", 5}, {"removable", 0}, {"", 0}}) {
    EXPECT_EQ(DriveKindByName(name), code) << name;
  }
  // A, C, D, E, F, G, Q and Z are in use; the floppy at A: is never a memory stick.
  EXPECT_EQ(CountUsedDrives(drives), 8);
  EXPECT_EQ(CountDrivesOfKind(drives, 5), 3);
  EXPECT_EQ(CountDrivesOfKind(drives, 2), 1);
  EXPECT_EQ(CountDrivesOfKind(drives, 0), 26 - 8);
  EXPECT_EQ(RemovableDriveLetter(drives, 1), "F");
  EXPECT_EQ(RemovableDriveLetter(drives, 2), "G");
  EXPECT_EQ(RemovableDriveLetter(drives, 3), "");
  EXPECT_EQ(RemovableDriveLetter(drives, 0), "");
}

TEST_F(DriveQueriesTest, SizesOfDrivesThatExistAndOfThoseThatDoNot) {
  const DriveTable& drives = *drives_;
  EXPECT_GT(DiskTotalBytes(drives, "d:\\anything"), 0);
  EXPECT_GE(DiskTotalBytes(drives, "D"), DiskFreeBytes(drives, "D"));
  EXPECT_TRUE(IsDriveReady(drives, "d"));
  const struct {
    const char* drive;
    std::int64_t bytes;
  } absent[] = {{"x:", -1}, {"Q:", -1}, {"1", 0}, {"", 0}};
  for (const auto& c : absent) {
    EXPECT_EQ(DiskTotalBytes(drives, c.drive), c.bytes) << c.drive;
    EXPECT_EQ(DiskFreeBytes(drives, c.drive), c.bytes) << c.drive;
    EXPECT_FALSE(IsDriveReady(drives, c.drive)) << c.drive;
  }
  EXPECT_GT(PhysicalMemoryTotal(), 0);
  EXPECT_GE(PhysicalMemoryTotal(), PhysicalMemoryFree());
}

}  // namespace
}  // namespace orvessa::services
