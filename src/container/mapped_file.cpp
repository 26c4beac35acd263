/*
 * Opens a file read-only and maps all of it, then unmaps it when the object is destroyed or
 * assigned over. The descriptor stays open, so RangeOf can turn a view into the mapping back into
 * an offset and length in that file.
 */
#include "container/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <utility>

#include "container/posix_file.h"

namespace orvessa::container {

MappedFile::MappedFile(const std::filesystem::path& path) : file_(PosixFile::Open(path, O_RDONLY)) {
  const std::uint64_t size = file_->Size();
  // mmap refuses a length of zero, and an empty file needs no mapping.
  if (size == 0) return;
  void* data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file_->fd(), 0);
  // The error text is the system's description of errno from the failed mmap.
  if (data == MAP_FAILED) file_->Fail("Cannot map file", std::strerror(errno));
  data_ = static_cast<const char*>(data);
  size_ = size;
}

MappedFile::~MappedFile() {
  Unmap();
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : file_(std::exchange(other.file_, std::nullopt)),
      data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
  if (this != &other) {
    // This object's own mapping is released and its own file closed before the other's are taken
    // over.
    Unmap();
    file_.reset();
    if (other.file_) file_.emplace(std::move(*other.file_));
    other.file_.reset();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

std::optional<services::FileRange> MappedFile::RangeOf(std::string_view view) const {
  // std::less_equal gives a total order over any pointers, which the built-in comparison does not
  // guarantee for unrelated ones.
  const std::less_equal<const char*> not_after;
  if (!file_ || !not_after(data_, view.data()) ||
      !not_after(view.data() + view.size(), data_ + size_)) {
    return std::nullopt;
  }
  // The offset is the view's distance from the mapping start: a view 100 bytes in with size 20
  // gives offset 100 and length 20.
  return services::FileRange{file_->fd(), static_cast<std::uint64_t>(view.data() - data_),
                             view.size()};
}

void MappedFile::Unmap() noexcept {
  // munmap takes a non-const pointer; the mapping itself is only ever read.
  if (data_ != nullptr) ::munmap(const_cast<char*>(data_), size_);
  data_ = nullptr;
  size_ = 0;
}

}  // namespace orvessa::container
