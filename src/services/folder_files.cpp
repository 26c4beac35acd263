#include "services/folder_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

namespace orvessa::services {
namespace {

std::error_code LastError() {
  return {errno, std::generic_category()};
}

bool IsOneComponent(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string::npos;
}

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written == 0) errno = EIO;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Errors of copy_file_range that only say the kernel cannot do it between these two files.
bool CopyUnsupported(int error) {
  return error == EXDEV || error == ENOSYS || error == EOPNOTSUPP || error == EINVAL;
}

constexpr std::size_t kBufferBytes = 256 * 1024;

// Through a buffer of about half a core's cache: what is left when the kernel cannot splice
// between the two files.
bool CopyThroughBuffer(int source, off_t offset, std::uint64_t left, int target) {
  // Small resources, the many of them, get a buffer of their own size, left unfilled.
  const auto size = static_cast<std::size_t>(std::min<std::uint64_t>(left, kBufferBytes));
  const auto buffer = std::make_unique_for_overwrite<char[]>(size);
  while (left > 0) {
    const ssize_t read =
        ::pread(source, buffer.get(), static_cast<std::size_t>(std::min<std::uint64_t>(left, size)),
                offset);
    if (read < 0 && errno == EINTR) continue;
    if (read == 0) errno = EIO;  // the file is shorter than its directory said
    if (read <= 0) return false;
    if (!WriteAll(target, std::string_view(buffer.get(), static_cast<std::size_t>(read)))) {
      return false;
    }
    offset += read;
    left -= static_cast<std::uint64_t>(read);
  }
  return true;
}

// The most a user's pipe may hold without privileges (/proc/sys/fs/pipe-max-size).
constexpr int kPipeBytes = 1024 * 1024;

struct Pipe {
  int ends[2] = {-1, -1};
  ~Pipe() {
    for (const int end : ends) {
      if (end >= 0) ::close(end);
    }
  }
};

enum class Spliced { kCopied, kFailed, kUnsupported };

// Splicing through a pipe of 1 MB: the kernel lends the source's pages to the pipe and copies
// them once, into the target. For a source that does not start on a page boundary, as resources
// inside a presentation never do, this measured as fast as the kernel's copy of a whole aligned
// file; a buffer copies twice (10 to 20% slower), and copy_file_range, with a pipe of 64 kB
// inside, took half as long again. kUnsupported before anything reached the target.
Spliced CopyThroughPipe(int source, off_t offset, std::uint64_t left, int target) {
  Pipe pipe;
  if (::pipe2(pipe.ends, O_CLOEXEC) != 0 ||
      ::fcntl(pipe.ends[1], F_SETPIPE_SZ, kPipeBytes) < kPipeBytes) {
    return Spliced::kUnsupported;
  }
  bool written = false;
  while (left > 0) {
    const ssize_t in = ::splice(source, &offset, pipe.ends[1], nullptr,
                                static_cast<std::size_t>(std::min<std::uint64_t>(left, kPipeBytes)),
                                SPLICE_F_MOVE);
    if (in < 0 && errno == EINTR) continue;
    if (in < 0 && !written && CopyUnsupported(errno)) return Spliced::kUnsupported;
    if (in == 0) errno = EIO;  // the file is shorter than its directory said
    if (in <= 0) return Spliced::kFailed;
    for (auto in_pipe = static_cast<std::size_t>(in); in_pipe > 0;) {
      const ssize_t out = ::splice(pipe.ends[0], nullptr, target, nullptr, in_pipe, SPLICE_F_MOVE);
      if (out < 0 && errno == EINTR) continue;
      if (out < 0 && !written && CopyUnsupported(errno)) return Spliced::kUnsupported;
      if (out == 0) errno = EIO;
      if (out <= 0) return Spliced::kFailed;
      written = true;
      in_pipe -= static_cast<std::size_t>(out);
    }
    left -= static_cast<std::uint64_t>(in);
  }
  return Spliced::kCopied;
}

bool CopyThroughPipeOrBuffer(int source, off_t offset, std::uint64_t left, int target) {
  if (left > kBufferBytes) {
    const Spliced spliced = CopyThroughPipe(source, offset, left, target);
    if (spliced != Spliced::kUnsupported) return spliced == Spliced::kCopied;
  }
  return CopyThroughBuffer(source, offset, left, target);
}

bool CopyRange(FileRange range, int target) {
  auto offset = static_cast<off_t>(range.offset);
  std::uint64_t left = range.length;
  static const long page_size = ::sysconf(_SC_PAGESIZE);
  // Aligned, the kernel copies page for page and some file systems share the blocks instead.
  if (offset % page_size != 0)
    return CopyThroughPipeOrBuffer(range.descriptor, offset, left, target);
  while (left > 0) {
    const ssize_t copied = ::copy_file_range(range.descriptor, &offset, target, nullptr,
                                             static_cast<std::size_t>(left), 0);
    if (copied < 0 && errno == EINTR) continue;
    if (copied < 0 && CopyUnsupported(errno)) {
      return CopyThroughPipeOrBuffer(range.descriptor, offset, left, target);
    }
    if (copied == 0) errno = EIO;
    if (copied <= 0) return false;
    left -= static_cast<std::uint64_t>(copied);
  }
  return true;
}

}  // namespace

// A trailing "/" would make even O_NOFOLLOW resolve a link.
FolderFiles::FolderFiles(const std::filesystem::path& folder, FolderLink link)
    : folder_(folder.has_filename() ? folder : folder.parent_path()) {
  const int no_follow = link == FolderLink::kRefuse ? O_NOFOLLOW : 0;
  descriptor_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | no_follow);
  if (descriptor_ < 0) throw std::system_error(LastError(), folder_.string());
}

FolderFiles::~FolderFiles() {
  ::close(descriptor_);
}

template <class Fill>
std::error_code FolderFiles::Create(const std::string& name, Fill fill) const {
  if (!IsOneComponent(name)) return std::make_error_code(std::errc::invalid_argument);
  // Removing first and then insisting on a new file means that nothing planted under the name
  // is ever opened; a link put back in between makes the creation fail instead.
  ::unlinkat(descriptor_, name.c_str(), 0);
  const int file = ::openat(descriptor_, name.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (file < 0) return LastError();
  std::error_code error = fill(file) ? std::error_code() : LastError();
  if (::close(file) != 0 && !error) error = LastError();
  if (error) ::unlinkat(descriptor_, name.c_str(), 0);
  return error;
}

std::error_code FolderFiles::Write(const std::string& name, std::string_view bytes) const {
  return Create(name, [bytes](int file) { return WriteAll(file, bytes); });
}

std::error_code FolderFiles::Write(const std::string& name, FileRange bytes) const {
  return Create(name, [bytes](int file) { return CopyRange(bytes, file); });
}

std::error_code FolderFiles::Remove(const std::string& name) const {
  if (!IsOneComponent(name)) return std::make_error_code(std::errc::invalid_argument);
  return ::unlinkat(descriptor_, name.c_str(), 0) == 0 ? std::error_code() : LastError();
}

bool IsNameError(std::error_code error) {
  return error == std::errc::filename_too_long || error == std::errc::invalid_argument ||
         error == std::errc::illegal_byte_sequence || error == std::errc::file_exists ||
         error == std::errc::is_a_directory;
}

}  // namespace orvessa::services
