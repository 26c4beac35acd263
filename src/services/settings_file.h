#pragma once

#include <sys/types.h>

#include <ctime>
#include <filesystem>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "services/ini_document.h"

namespace orvessa::services {

class SettingsFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The settings file that scripts share: none at first, then the INI file that Open names. The
// file is parsed once and again only when it changed on disk; a write replaces the whole file
// through a file beside it, so that a failure leaves the old one. A missing file reads as empty
// and is created by the first write. Safe from several threads.
class SettingsFileObject {
 public:
  // `shown` is the script's own name for the file, used in messages.
  void Open(std::filesystem::path file, std::string shown);

  // Throws SettingsFileError when no file is open.
  std::optional<std::string> Read(std::string_view section, std::string_view key);
  // Throws SettingsFileError "Unable to write to <shown>" when the file cannot be written, and
  // when no file is open.
  void Write(std::string_view section, std::string_view key, std::string_view value);

 private:
  struct Stamp {
    bool exists = false;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    bool operator==(const Stamp& other) const;
  };
  static Stamp StampOf(const std::filesystem::path& file);
  void Refresh();

  std::mutex mutex_;
  std::optional<std::filesystem::path> file_;
  std::string shown_;
  Stamp stamp_;
  bool loaded_ = false;
  IniDocument document_;
};

}  // namespace orvessa::services
