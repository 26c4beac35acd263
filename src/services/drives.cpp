/*
 * Builds the drive-letter table once from the environment and the mount table. ORVESSA_DRIVE_X
 * overrides are taken first. Then come D: as the presentation folder, C: under the XDG data home,
 * Z: as "/" unless the run is boxed, and removable media from E: on. Because emplace keeps an
 * existing entry, an override wins over every later default. The drives are stored in letter
 * order, each with its real root alongside, and host paths are mapped back through the deepest
 * matching root.
 */
#include "services/drives.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

#include "services/kernel_box.h"
#include "services/mount_table.h"
#include "services/path_within.h"
#include "text/ascii_case.h"

namespace orvessa::services {
namespace {

namespace fs = std::filesystem;

fs::path AbsoluteNormal(const fs::path& path) {
  std::error_code error;
  fs::path absolute = fs::absolute(path, error);
  // If the absolute form cannot be made, the path as given is normalised instead.
  return (error ? path : absolute).lexically_normal();
}

fs::path RealPath(const fs::path& path) {
  std::error_code error;
  fs::path real = fs::weakly_canonical(path, error);
  return error ? path : real;
}

bool IsRemovableMediaMount(const fs::path& mount_point) {
  for (const fs::path media : {"/media", "/run/media"}) {
    auto below = RelativeWithin(mount_point, media);
    // A mount directly at /media does not count; something must lie below it, such as
    // /media/user/DISK.
    if (below && !below->empty()) return true;
  }
  return false;
}

bool IsOpticalFileSystem(const std::string& type) {
  return type == "iso9660" || type == "udf";
}

bool IsNetworkFileSystem(const std::string& type) {
  static const std::set<std::string> kTypes = {"nfs",        "nfs4", "cifs", "smb3", "smbfs",
                                               "fuse.sshfs", "afs",  "ceph", "9p"};
  return kTypes.contains(type);
}

DriveKind KindOfFolder(const std::vector<MountEntry>& mounts, const fs::path& folder) {
  // The folder is resolved first, so the mount found is the one that really holds it.
  const MountEntry* mount = MountHolding(mounts, RealPath(folder));
  if (!mount) return DriveKind::kFixed;
  // Optical is checked before the media folders, so a CD mounted under /media is kCdrom.
  if (IsOpticalFileSystem(mount->type)) return DriveKind::kCdrom;
  if (IsRemovableMediaMount(mount->mount_point)) return DriveKind::kRemovable;
  if (IsNetworkFileSystem(mount->type)) return DriveKind::kNetwork;
  return DriveKind::kFixed;
}

std::optional<fs::path> DriveCRoot(const EnvironmentLookup& environment) {
  auto data_home = environment("XDG_DATA_HOME");
  // Relative values are invalid by the XDG rules and are ignored like unset ones.
  if (data_home && fs::path(*data_home).is_absolute()) {
    return fs::path(*data_home) / "orvessa" / "drive_c";
  }
  auto home = environment("HOME");
  // An empty HOME is ignored as well; with neither variable usable there is no C: drive.
  if (home && !home->empty()) return fs::path(*home) / ".local/share/orvessa/drive_c";
  return std::nullopt;
}

size_t Depth(const fs::path& path) {
  // Counts the non-empty elements, so "/" gives 1 and "/home/u" gives 3.
  return static_cast<size_t>(
      std::count_if(path.begin(), path.end(), [](const fs::path& part) { return !part.empty(); }));
}

}  // namespace

std::optional<std::string> ProcessEnvironment(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (!value) return std::nullopt;
  return std::string(value);
}

DriveTable::DriveTable(const DriveTableConfig& config) {
  const std::vector<MountEntry> mounts = ReadMountTable(config.mount_table);
  std::map<char, Drive> by_letter;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    // Empty values are ignored, so ORVESSA_DRIVE_D= leaves D: to the presentation folder.
    auto value = config.environment(std::string("ORVESSA_DRIVE_") + letter);
    if (value && !value->empty()) {
      fs::path root = AbsoluteNormal(*value);
      by_letter.emplace(letter, Drive{letter, root, KindOfFolder(mounts, root)});
    }
  }
  if (!config.presentation_folder.empty()) {
    fs::path root = AbsoluteNormal(config.presentation_folder);
    bool on_cd = config.presentation_on_cdrom || KindOfFolder(mounts, root) == DriveKind::kCdrom;
    // emplace does not replace, so an ORVESSA_DRIVE_D value wins over the presentation folder.
    by_letter.emplace('D', Drive{'D', root, on_cd ? DriveKind::kCdrom : DriveKind::kFixed});
  }
  if (auto root = DriveCRoot(config.environment)) {
    by_letter.emplace('C', Drive{'C', AbsoluteNormal(*root), DriveKind::kFixed});
  }
  // A boxed run reaches only what it was given: neither the whole file system nor the media.
  const bool boxed = config.environment(kSandboxVariable).has_value();
  if (!boxed) by_letter.emplace('Z', Drive{'Z', "/", DriveKind::kFixed});

  std::set<fs::path> media;
  for (const auto& mount : mounts) {
    if (!boxed && IsRemovableMediaMount(mount.mount_point)) media.insert(mount.mount_point);
  }
  char next = 'E';
  // A std::set iterates in sorted order, so media letters follow the order of the mount paths.
  for (const auto& mount_point : media) {
    while (next < 'Z' && by_letter.contains(next)) ++next;
    if (next >= 'Z') break;
    const MountEntry* mount = MountHolding(mounts, mount_point);
    bool optical = IsOpticalFileSystem(mount->type);
    by_letter.emplace(
        next, Drive{next, mount_point, optical ? DriveKind::kCdrom : DriveKind::kRemovable});
  }

  // A std::map iterates in letter order; real_roots_[i] always belongs to drives_[i].
  for (const auto& [letter, drive] : by_letter) {
    drives_.push_back(drive);
    real_roots_.push_back(RealPath(drive.root));
  }
}

const Drive* DriveTable::Find(char letter) const {
  // Lower-case letters are accepted.
  letter = text::AsciiUpper(letter);
  auto found = std::find_if(drives_.begin(), drives_.end(),
                            [letter](const Drive& drive) { return drive.letter == letter; });
  return found == drives_.end() ? nullptr : &*found;
}

std::optional<fs::path> DriveTable::Root(char letter) const {
  const Drive* drive = Find(letter);
  if (!drive) return std::nullopt;
  return drive->root;
}

DriveKind DriveTable::Kind(char letter) const {
  const Drive* drive = Find(letter);
  return drive ? drive->kind : DriveKind::kUnknown;
}

std::optional<DriveLocation> DriveTable::Deepest(const fs::path& host) const {
  std::optional<DriveLocation> best;
  size_t best_depth = 0;
  for (size_t i = 0; i < drives_.size(); ++i) {
    // Both the written root and its real path are tried, so a host path reached through either of
    // them matches.
    for (const fs::path* root : {&drives_[i].root, &real_roots_[i]}) {
      auto relative = RelativeWithin(host, *root);
      size_t depth = Depth(*root);
      // The deeper root wins, and ties keep the earlier match. With Z: at "/" and D: at
      // "/home/u/show", "/home/u/show/a.txt" maps to D: with "a.txt", since depth 4 beats depth 1.
      if (relative && (!best || depth > best_depth)) {
        best = DriveLocation{drives_[i].letter, *relative};
        best_depth = depth;
      }
    }
  }
  return best;
}

std::optional<DriveLocation> DriveTable::Locate(const fs::path& host) const {
  fs::path written = AbsoluteNormal(host);
  auto location = Deepest(written);
  // A match on any drive but the root one is taken at once; "/" holds everything, so it is the
  // last resort.
  if (location && Root(location->letter) != fs::path("/")) return location;
  fs::path real = RealPath(written);
  // Without symlinks on the way, the real path would give the same answer.
  if (real == written) return location;
  auto real_location = Deepest(real);
  // The real-path match is used when it lands on a drive other than the root, or when the written
  // path matched nothing at all.
  if (real_location && (!location || Root(real_location->letter) != fs::path("/"))) {
    return real_location;
  }
  return location;
}

std::vector<char> DriveTable::RemovableLetters() const {
  std::vector<char> letters;
  for (const auto& drive : drives_) {
    // A: is never counted as removable.
    if (drive.letter >= 'B' && drive.kind == DriveKind::kRemovable) letters.push_back(drive.letter);
  }
  return letters;
}

}  // namespace orvessa::services
