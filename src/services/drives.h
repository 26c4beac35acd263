#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orvessa::services {

// The codes scripts see for the kind of a drive.
enum class DriveKind {
  kUnknown = 0,  // also: the letter is not in use
  kFixed = 1,
  kCdrom = 2,
  kNetwork = 3,
  kRam = 4,
  kRemovable = 5,
};

struct Drive {
  char letter;                 // upper case
  std::filesystem::path root;  // absolute and normal
  DriveKind kind;
};

struct DriveLocation {
  char letter;
  std::filesystem::path relative;  // below the drive's root; empty for the root itself
};

// The value of an environment variable; nothing when it is unset.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;
std::optional<std::string> ProcessEnvironment(const std::string& name);

struct DriveTableConfig {
  std::filesystem::path presentation_folder;  // D:
  std::filesystem::path mount_table = "/proc/self/mounts";
  EnvironmentLookup environment = ProcessEnvironment;
  bool presentation_on_cdrom = false;  // D: is a CD-ROM wherever it lies (an unpacked image)
};

// The drive letters of a run: D: is the presentation's folder (CDROM when it lies on an iso9660
// or udf file system, else FIXED), C: is $XDG_DATA_HOME/orvessa/drive_c (or
// $HOME/.local/share/...), media mounted under /media/ and /run/media/ take the free letters from
// E: in mount-point order (CDROM or REMOVABLE), Z: is "/", and ORVESSA_DRIVE_<LETTER>=/dir
// replaces or adds any letter (its kind is that of the mount holding the folder). A boxed run
// (kSandboxVariable set) has neither Z: nor the media letters.
class DriveTable {
 public:
  explicit DriveTable(const DriveTableConfig& config);

  // Either case of the letter; nothing or kUnknown for a letter not in use.
  std::optional<std::filesystem::path> Root(char letter) const;
  DriveKind Kind(char letter) const;

  // The drive whose root holds the host path: the deepest root, of equal ones the first letter.
  // A path reached through a symbolic link is also found by its real location when only the
  // file system root holds it as written. Nothing when no drive holds it.
  std::optional<DriveLocation> Locate(const std::filesystem::path& host) const;

  // The REMOVABLE letters from B to Z, in order.
  std::vector<char> RemovableLetters() const;

  const std::vector<Drive>& Drives() const { return drives_; }  // in letter order

 private:
  const Drive* Find(char letter) const;
  std::optional<DriveLocation> Deepest(const std::filesystem::path& host) const;

  std::vector<Drive> drives_;
  std::vector<std::filesystem::path> real_roots_;  // symbolic links resolved, as drives_
};

}  // namespace orvessa::services
