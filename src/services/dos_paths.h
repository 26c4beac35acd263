#pragma once

#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

#include "services/drives.h"
#include "services/folded_listing_cache.h"
#include "services/windows_path.h"

namespace orvessa::services {

// The Windows paths scripts see, mapped onto the host through the drive table. Texts on the
// Windows side are Windows-1256; host paths are UTF-8. Safe from several threads.
class DosPaths {
 public:
  explicit DosPaths(DriveTable drives);

  // Each component is taken by its exact name first, then without regard to ASCII letter case
  // (see FoldedListingCache for the choice among several); a component that does not exist, and
  // every one after it, is kept as written. Throws DosPathError for a path of no drive.
  std::filesystem::path ToHost(std::string_view windows_path) const;

  // The path on the drive whose root holds the host path; relative host paths are taken from the
  // process's working directory. Throws DosPathError only when no drive holds it, which needs
  // Z: to be overridden.
  std::string ToWindows(const std::filesystem::path& host) const;

  // Where relative script paths start; "D:\" until set. Throws DosPathError when the folder
  // cannot be mapped or does not exist.
  std::string CurrentDirectory() const;
  void SetCurrentDirectory(std::string_view windows_path);

  // The folders of drive C:, created on first use of C:. Named as the system reports them: the
  // Windows and system folders without a closing "\", the temporary folder with one.
  std::string WindowsFolder() const;  // "C:\windows"
  std::string SystemFolder() const;   // "C:\windows\System32"
  std::string TempFolder() const;     // "C:\windows\Temp\", or the run's own folder in it
  // From now on the temporary folder is "C:\windows\Temp\<name>\", the run's own; `name` is
  // one component, Windows-1256.
  void SetOwnTempFolder(std::string name);

  const DriveTable& Drives() const { return drives_; }

 private:
  std::filesystem::path MatchComponents(std::filesystem::path host,
                                        const std::vector<std::string>& components) const;
  std::filesystem::path MapToHost(const WindowsPath& path, std::string_view shown) const;
  WindowsPath Current() const;
  void PrepareDriveC() const;

  DriveTable drives_;
  mutable FoldedListingCache listings_;
  mutable std::mutex current_mutex_;
  WindowsPath current_;
  mutable std::mutex own_temp_mutex_;
  std::string own_temp_folder_;
  mutable std::mutex drive_c_mutex_;
  mutable std::atomic<bool> drive_c_ready_ = false;
};

}  // namespace orvessa::services
