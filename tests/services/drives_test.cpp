/*
 * Tests DriveTable, which assigns drive letters from a presentation folder, a mounts file and an
 * environment lookup. C lies under the data home, D is the presentation, Z is the host root, media
 * mounts take letters from E onward, and ORVESSA_DRIVE_ variables replace any letter. The tests
 * also cover kinds taken from the mount that holds a folder, the sandbox flag, and Locate, which
 * turns a host path into a letter and a relative path.
 */
#include "services/drives.h"

#include <gtest/gtest.h>

#include <map>

#include "temp_folder.h"

namespace orvessa::services {
namespace {

namespace fs = std::filesystem;

// The escape \040 encodes a space in the mount point. The STICK line appears twice and must still
// get only one letter, and the tmpfs and NFS lines get no letter in the expected table.
constexpr char kMounts[] =
    "/dev/sda1 / ext4 rw,relatime 0 0\n"
    "tmpfs /run tmpfs rw 0 0\n"
    "/dev/sdb1 /media/user/STICK vfat rw 0 0\n"
    "/dev/sr0 /media/user/CD\\040ROM iso9660 ro 0 0\n"
    "/dev/sdc1 /run/media/other/BACKUP ext4 rw 0 0\n"
    "server:/export /mnt/net nfs4 rw 0 0\n"
    "/dev/sdb1 /media/user/STICK vfat rw 0 0\n";

class DriveTableTest : public testing::Test {
 protected:
  DriveTable Make(const fs::path& presentation = "/srv/show") {
    // The lambda captures this, so it reads environment_ as that map stands at the moment the
    // table looks a name up; unknown names yield nullopt.
    return DriveTable({presentation, mounts_, [this](const std::string& name) {
                         auto found = environment_.find(name);
                         return found == environment_.end() ? std::nullopt
                                                            : std::optional(found->second);
                       }});
  }

  TempFolder folder_;
  // Tests may point mounts_ elsewhere before calling Make, as the unreadable-table test does.
  fs::path mounts_ = folder_.Write("mounts", kMounts);
  // Only HOME is set, so drive C falls under /home/u/.local/share unless a test adds
  // XDG_DATA_HOME.
  std::map<std::string, std::string> environment_ = {{"HOME", "/home/u"}};
};

TEST_F(DriveTableTest, AssignsLettersAndKinds) {
  environment_["ORVESSA_DRIVE_F"] = "/opt/extra/";
  DriveTable drives = Make();
  struct Expected {
    char letter;
    fs::path root;
    DriveKind kind;
  };
  // Media take E onwards in mount-point order, stepping over the overridden F.
  const Expected expected[] = {
      {'C', "/home/u/.local/share/orvessa/drive_c", DriveKind::kFixed},
      {'D', "/srv/show", DriveKind::kFixed},
      {'E', "/media/user/CD ROM", DriveKind::kCdrom},
      {'F', "/opt/extra/", DriveKind::kFixed},
      {'G', "/media/user/STICK", DriveKind::kRemovable},
      {'H', "/run/media/other/BACKUP", DriveKind::kRemovable},
      {'Z', "/", DriveKind::kFixed},
  };
  // The drives are listed in letter order, which is how this loop compares them.
  ASSERT_EQ(drives.Drives().size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(drives.Drives()[i].letter, expected[i].letter);
    EXPECT_EQ(drives.Root(expected[i].letter), expected[i].root) << expected[i].letter;
    EXPECT_EQ(drives.Kind(expected[i].letter), expected[i].kind) << expected[i].letter;
  }
  // Kind also accepts a lower-case letter; an unused letter gives kUnknown and no root.
  EXPECT_EQ(drives.Kind('e'), DriveKind::kCdrom);
  EXPECT_EQ(drives.Kind('Q'), DriveKind::kUnknown);
  EXPECT_EQ(drives.Root('A'), std::nullopt);
  // The CD at E is left out, because only removable drives are listed.
  EXPECT_EQ(drives.RemovableLetters(), (std::vector<char>{'G', 'H'}));
}

TEST_F(DriveTableTest, ABoxedRunHasOnlyTheDrivesItWasGiven) {
  environment_["ORVESSA_SANDBOX"] = "1";
  environment_["ORVESSA_DRIVE_F"] = "/opt/extra";
  const DriveTable drives = Make();
  std::vector<char> letters;
  for (const Drive& drive : drives.Drives()) letters.push_back(drive.letter);
  // With the sandbox variable set, the media mounts and Z: are dropped, leaving C, D and the
  // overridden F.
  EXPECT_EQ(letters, (std::vector<char>{'C', 'D', 'F'}));
}

TEST_F(DriveTableTest, DriveCFollowsTheDataHome) {
  struct Case {
    std::optional<std::string> data_home;
    fs::path root;
  };
  const Case cases[] = {
      {"/data", "/data/orvessa/drive_c"},
      {std::nullopt, "/home/u/.local/share/orvessa/drive_c"},
      // A relative data home is invalid and ignored.
      {"rel/data", "/home/u/.local/share/orvessa/drive_c"},
  };
  for (const auto& c : cases) {
    if (c.data_home) {
      environment_["XDG_DATA_HOME"] = *c.data_home;
    } else {
      environment_.erase("XDG_DATA_HOME");
    }
    // A new table is made for each case, because the root of C is read when the table is built.
    EXPECT_EQ(Make().Root('C'), c.root);
  }
}

TEST_F(DriveTableTest, KindsFollowTheMountHoldingTheFolder) {
  environment_["ORVESSA_DRIVE_N"] = "/mnt/net/share";
  environment_["ORVESSA_DRIVE_S"] = "/media/user/STICK/photos";
  environment_["ORVESSA_DRIVE_R"] = "/run/media/other";  // a folder, not a mount of its own
  DriveTable on_cd = Make("/media/user/CD ROM/show");
  // The kind comes from the mount that contains the folder: D inside the CD mount is a CD, N
  // inside the NFS mount is network, and S inside the stick is removable.
  EXPECT_EQ(on_cd.Kind('D'), DriveKind::kCdrom);
  EXPECT_EQ(on_cd.Kind('N'), DriveKind::kNetwork);
  EXPECT_EQ(on_cd.Kind('S'), DriveKind::kRemovable);
  // /run/media/other holds the BACKUP mount but is not one itself, so the nearest mount holding it
  // is "/" and the kind is fixed.
  EXPECT_EQ(on_cd.Kind('R'), DriveKind::kFixed);
  // A presentation folder on the stick still gives D the fixed kind, whereas the override S below
  // the same mount is removable.
  EXPECT_EQ(Make("/media/user/STICK/show").Kind('D'), DriveKind::kFixed);
}

TEST_F(DriveTableTest, OverridesReplaceAnyLetter) {
  environment_["ORVESSA_DRIVE_D"] = "/elsewhere";
  environment_["ORVESSA_DRIVE_E"] = "/e";
  environment_["ORVESSA_DRIVE_Z"] = "";  // empty is unset
  DriveTable drives = Make();
  EXPECT_EQ(drives.Root('D'), fs::path("/elsewhere"));
  EXPECT_EQ(drives.Root('E'), fs::path("/e"));
  // With E overridden, the CD moves to F, the next free letter.
  EXPECT_EQ(drives.Root('F'), fs::path("/media/user/CD ROM"));
  EXPECT_EQ(drives.Root('Z'), fs::path("/"));
}

TEST_F(DriveTableTest, LocatesTheDeepestRootFirstLetterOnTies) {
  // Q shares D's root, so the tie goes to the earlier letter D. With no media letters taken by
  // overrides, the CD is E and the stick is F.
  environment_["ORVESSA_DRIVE_Q"] = "/srv/show";
  DriveTable drives = Make();
  struct Case {
    fs::path host;
    char letter;
    fs::path relative;
  };
  // ".." is resolved before matching and roots match whole components, so neither "/srv/showing"
  // nor "/srv/shows" falls under D.
  const Case cases[] = {
      {"/srv/show/Video/Intro.MPG", 'D', "Video/Intro.MPG"},
      {"/srv/show", 'D', ""},
      {"/srv/show/../showing/x", 'Z', "srv/showing/x"},
      {"/srv/shows/x", 'Z', "srv/shows/x"},
      {"/media/user/STICK/a/b", 'F', "a/b"},
      {"/etc/hosts", 'Z', "etc/hosts"},
      {"/", 'Z', ""},
  };
  for (const auto& c : cases) {
    auto location = drives.Locate(c.host);
    ASSERT_TRUE(location) << c.host;
    EXPECT_EQ(location->letter, c.letter) << c.host;
    EXPECT_EQ(location->relative, c.relative) << c.host;
  }
}

TEST_F(DriveTableTest, LocatesAPathByItsRealLocationWhenTheDriveRootIsALink) {
  fs::create_directories(folder_.path() / "real/sub");
  // Locate compares real locations, so a path reached through the link's target still maps to D.
  fs::create_directory_symlink(folder_.path() / "real", folder_.path() / "link");
  DriveTable drives = Make(folder_.path() / "link");
  auto location = drives.Locate(folder_.path() / "real/sub");
  ASSERT_TRUE(location);
  EXPECT_EQ(location->letter, 'D');
  EXPECT_EQ(location->relative, "sub");
}

TEST_F(DriveTableTest, AnUnreadableMountTableLeavesTheFixedDrives) {
  mounts_ = folder_.path() / "missing";
  DriveTable drives = Make();
  // Only the three fixed drives remain: C, D and Z.
  EXPECT_EQ(drives.Drives().size(), 3u);
  EXPECT_TRUE(drives.RemovableLetters().empty());
}

}  // namespace
}  // namespace orvessa::services
