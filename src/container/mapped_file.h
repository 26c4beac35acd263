#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

#include "container/posix_file.h"
#include "services/folder_files.h"

namespace orvessa::container {

// A whole file mapped read-only into memory, so that large media inside it are handed out as
// views and read by the system only when touched. The file stays open, so that a view can be
// copied elsewhere by the kernel instead of through the mapping.
class MappedFile {
 public:
  // Throws ContainerError when the file cannot be opened or mapped.
  explicit MappedFile(const std::filesystem::path& path);
  ~MappedFile();

  MappedFile(MappedFile&& other) noexcept;
  MappedFile& operator=(MappedFile&& other) noexcept;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  std::string_view bytes() const { return {data_, size_}; }
  // Where a view into bytes() lies in the file; nothing for any other view.
  std::optional<services::FileRange> RangeOf(std::string_view view) const;

 private:
  void Unmap() noexcept;

  std::optional<PosixFile> file_;
  const char* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace orvessa::container
