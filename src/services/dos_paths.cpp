/*
 * Maps script-side Windows paths onto host paths through the DriveTable and back, and keeps the
 * current directory and the temporary folder. ParseWindowsPath resolves relative paths against
 * Current(). MapToHost finds the drive root, prepares C: when that drive is named, then passes the
 * components to MatchComponents. MatchComponents converts each component to UTF-8 and takes an
 * exact match, or else a case-insensitive one from the listing cache. Separate mutexes guard the
 * current directory, the own temp folder name and the preparation of C:, and an atomic flag lets
 * finished C: preparation skip its lock.
 */
#include "services/dos_paths.h"

#include "services/codepage.h"

namespace orvessa::services {
namespace {

namespace fs = std::filesystem;

// These names are ASCII, so they read the same in Windows-1256 and in UTF-8.
const std::vector<std::string> kWindowsFolder = {"windows"};
const std::vector<std::string> kSystemFolder = {"windows", "System32"};
const std::vector<std::string> kTempFolder = {"windows", "Temp"};

// symlink_status makes a dangling symlink count as existing; on an error the status says not
// found, so the result is false.
bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

std::string OnDriveC(const std::vector<std::string>& components) {
  return WindowsPath{'C', components}.ToString();
}

}  // namespace

DosPaths::DosPaths(DriveTable drives) : drives_(std::move(drives)) {}

fs::path DosPaths::MatchComponents(fs::path host,
                                   const std::vector<std::string>& components) const {
  // After the first miss, the later components are appended as written, without lookups, because
  // their parent does not exist.
  bool matching = true;
  for (const auto& component : components) {
    fs::path written = Cp1256ToUtf8(component);
    if (matching && !Exists(host / written)) {
      // The cache is given the Windows-1256 component, not the converted one; what it finds is
      // used as the host name.
      auto found = listings_.Find(host, component);
      matching = found.has_value();
      if (found) written = *found;
    }
    host /= written;
  }
  return host;
}

fs::path DosPaths::MapToHost(const WindowsPath& path, std::string_view shown) const {
  auto root = drives_.Root(path.drive);
  if (!root) {
    throw DosPathError("Cannot map the path \"" + std::string(shown) + "\": there is no drive " +
                       path.drive + ":");
  }
  // C: is prepared before matching, so the lookup already sees the created folders.
  if (path.drive == 'C') PrepareDriveC();
  return MatchComponents(*root, path.components);
}

fs::path DosPaths::ToHost(std::string_view windows_path) const {
  return MapToHost(ParseWindowsPath(windows_path, Current()), windows_path);
}

std::string DosPaths::ToWindows(const fs::path& host) const {
  auto location = drives_.Locate(host);
  if (!location) {
    throw DosPathError("No drive holds the host path \"" + Utf8ToCp1256(host.string()) + "\"");
  }
  WindowsPath path{location->letter, {}};
  for (const auto& part : location->relative)
    path.components.push_back(Utf8ToCp1256(part.string()));
  return path.ToString();
}

WindowsPath DosPaths::Current() const {
  std::lock_guard lock(current_mutex_);
  return current_;
}

std::string DosPaths::CurrentDirectory() const {
  return Current().ToString();
}

void DosPaths::SetCurrentDirectory(std::string_view windows_path) {
  // The new path is parsed against the old current directory, and it is checked before the lock is
  // taken.
  WindowsPath path = ParseWindowsPath(windows_path, Current());
  std::error_code error;
  if (!fs::is_directory(MapToHost(path, windows_path), error)) {
    throw DosPathError("Cannot change to the folder \"" + std::string(windows_path) +
                       "\": it does not exist");
  }
  std::lock_guard lock(current_mutex_);
  current_ = std::move(path);
}

void DosPaths::PrepareDriveC() const {
  // The fast path runs without the mutex; the flag is checked again under the lock.
  if (drive_c_ready_) return;
  std::lock_guard lock(drive_c_mutex_);
  auto root = drives_.Root('C');
  if (drive_c_ready_ || !root) return;
  // A drive that cannot be prepared is tried again at its next use; the file operation that
  // needed it reports its own failure.
  std::error_code system_error, temp_error;
  // Going through MatchComponents reuses an existing folder whose name differs only in letter
  // case, such as "WINDOWS".
  fs::create_directories(MatchComponents(*root, kSystemFolder), system_error);
  fs::create_directories(MatchComponents(*root, kTempFolder), temp_error);
  // create_directories reports no error for folders that already exist, so a second preparation
  // also succeeds.
  drive_c_ready_ = !system_error && !temp_error;
}

std::string DosPaths::WindowsFolder() const {
  PrepareDriveC();
  return OnDriveC(kWindowsFolder);
}

std::string DosPaths::SystemFolder() const {
  PrepareDriveC();
  return OnDriveC(kSystemFolder);
}

std::string DosPaths::TempFolder() const {
  PrepareDriveC();
  std::lock_guard lock(own_temp_mutex_);
  const std::string shared = OnDriveC(kTempFolder) + '\\';
  // For example, with the name "run7" this gives "C:\windows\Temp\run7\".
  return own_temp_folder_.empty() ? shared : shared + own_temp_folder_ + '\\';
}

void DosPaths::SetOwnTempFolder(std::string name) {
  std::lock_guard lock(own_temp_mutex_);
  own_temp_folder_ = std::move(name);
}

}  // namespace orvessa::services
