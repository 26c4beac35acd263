#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "services/mp3_genre.h"

namespace orvessa::services {

class DosPaths;

// The six texts of the 128-byte trailer tag, bytes as stored (no code-page conversion).
struct Mp3Tag {
  std::string title;
  std::string artist;
  std::string album;
  std::string year;
  std::string genre;
  std::string comment;

  bool operator==(const Mp3Tag&) const = default;
};

// Reads the trailer tag of the file at host_path; six empty texts when the file has none.
// A file that cannot be opened throws std::runtime_error naming shown_path, the script's own text.
Mp3Tag ReadMp3Tag(const std::filesystem::path& host_path, std::string_view shown_path);

// The same for a script's Windows path, mapped through the drives.
Mp3Tag ReadMp3Tag(const DosPaths& paths, std::string_view windows_path);

}  // namespace orvessa::services
