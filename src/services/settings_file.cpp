/*
 * Open only records the path and marks the parse stale; Read and Write each take the mutex and
 * call Refresh, which parses the file again when its stamp has changed. Write edits a copy,
 * replaces the whole file through ReplacementFile and adopts the copy only after the commit
 * succeeded.
 */
#include "services/settings_file.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "services/replacement_file.h"

namespace orvessa::services {
namespace {

constexpr char kNoFile[] = "No settings file is open: command 102 names one first";

}  // namespace

bool SettingsFileObject::Stamp::operator==(const Stamp& other) const {
  return exists == other.exists && inode == other.inode && size == other.size &&
         modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
}

SettingsFileObject::Stamp SettingsFileObject::StampOf(const std::filesystem::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) return {};
  return {true, status.st_ino, status.st_size, status.st_mtim};
}

void SettingsFileObject::Open(std::filesystem::path file, std::string shown) {
  std::lock_guard lock(mutex_);
  file_ = std::move(file);
  shown_ = std::move(shown);
  // Forces the next Read or Write to parse, even if the newly named file's stamp equals the old
  // one.
  loaded_ = false;
}

// The file is read again only when it is no longer the one parsed.
void SettingsFileObject::Refresh() {
  if (!file_) throw SettingsFileError(kNoFile);
  const Stamp now = StampOf(*file_);
  // A rename over the file gives it another inode, so such a replacement is noticed even when size
  // and time match.
  if (loaded_ && now == stamp_) return;
  std::string bytes;
  if (now.exists) {
    std::ifstream in(*file_, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    bytes = std::move(content).str();
  }
  document_ = IniDocument(std::move(bytes));
  stamp_ = now;
  loaded_ = true;
}

std::optional<std::string> SettingsFileObject::Read(std::string_view section,
                                                    std::string_view key) {
  std::lock_guard lock(mutex_);
  Refresh();
  return document_.Read(section, key);
}

void SettingsFileObject::Write(std::string_view section, std::string_view key,
                               std::string_view value) {
  std::lock_guard lock(mutex_);
  Refresh();
  // Editing a copy leaves document_ as it was when the replacement throws.
  IniDocument changed = document_;
  changed.Write(section, key, value);
  try {
    ReplacementFile replacement(*file_);
    replacement.Write(changed.Bytes());
    replacement.Commit();
  } catch (const std::system_error&) {
    throw SettingsFileError("Unable to write to " + shown_);
  }
  document_ = std::move(changed);
  // Stamps the file just written, so the next Refresh does not parse it again.
  stamp_ = StampOf(*file_);
}

}  // namespace orvessa::services
