#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace orvessa::container {

// A whole file mapped read-only into memory, so that large media inside it are handed out as
// views and read by the system only when touched.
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

 private:
  void Unmap() noexcept;

  const char* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace orvessa::container
