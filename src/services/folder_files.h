#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace orvessa::services {

// A stretch of an open file, copied by the kernel without passing through this process.
struct FileRange {
  int descriptor;
  std::uint64_t offset;
  std::uint64_t length;
};

// Whether the folder itself may be a symbolic link: yes when the user named it, no when the
// program chose the place and a link there can only have been planted.
enum class FolderLink { kFollow, kRefuse };

// The files of one existing folder, written and removed without ever going through a link:
// whatever stands under a name (a symbolic link, a hard link to a file elsewhere, an old file)
// is removed and a new file is created in its place.
class FolderFiles {
 public:
  // Throws std::system_error when the folder cannot be opened (or is a link that is refused).
  FolderFiles(const std::filesystem::path& folder, FolderLink link);
  FolderFiles(const FolderFiles&) = delete;
  FolderFiles& operator=(const FolderFiles&) = delete;
  ~FolderFiles();

  // Writes the file `name` (one host name component); a file that could not be written whole
  // is removed again. EINVAL for a name that is not one component.
  std::error_code Write(const std::string& name, std::string_view bytes) const;
  std::error_code Write(const std::string& name, FileRange bytes) const;

  // Removes the entry `name` itself, never what a link there points to.
  std::error_code Remove(const std::string& name) const;

  const std::filesystem::path& path() const { return folder_; }

 private:
  template <class Fill>
  std::error_code Create(const std::string& name, Fill fill) const;

  std::filesystem::path folder_;
  int descriptor_;
};

// Whether a failed Write is down to the name itself (too long, refused by the file system,
// taken by a folder), so that another name may still succeed.
bool IsNameError(std::error_code error);

}  // namespace orvessa::services
