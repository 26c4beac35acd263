/*
 * Wraps a POSIX file descriptor so that each failing system call becomes a ContainerError carrying
 * the file's path. Open and OpenIfExists add O_CLOEXEC. The read and write loops retry on EINTR
 * and continue after partial transfers.
 */
#include "container/posix_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "container/container_error.h"

namespace orvessa::container {

PosixFile PosixFile::Open(const std::filesystem::path& path, int flags, mode_t mode) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
  // errno is saved at once, before anything else can overwrite it.
  const int error = errno;
  // A failed open still builds the object, with fd -1, so Fail can name the path; the destructor
  // skips closing -1.
  PosixFile file(fd, path);
  if (fd < 0) file.Fail("Cannot open file", std::strerror(error));
  return file;
}

std::optional<PosixFile> PosixFile::OpenIfExists(const std::filesystem::path& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  const int error = errno;
  if (fd < 0 && error == ENOENT) return std::nullopt;
  PosixFile file(fd, path);
  if (fd < 0) file.Fail("Cannot open file", std::strerror(error));
  return file;
}

PosixFile::~PosixFile() {
  if (fd_ >= 0) ::close(fd_);
}

PosixFile::PosixFile(PosixFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

std::uint64_t PosixFile::Size() const {
  struct stat status {};
  if (::fstat(fd_, &status) != 0) Fail("Cannot read file", std::strerror(errno));
  if (!S_ISREG(status.st_mode)) Fail("Cannot read file", "not a regular file");
  return static_cast<std::uint64_t>(status.st_size);
}

void PosixFile::LockAgainstWriters(bool exclusive) const {
  // Only a lock held by someone else stops us; a file system without locks is no reason to fail.
  if (::flock(fd_, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    Fail("File is in use", std::strerror(errno));
  }
}

void PosixFile::ReadExactlyAt(std::uint64_t offset, char* out, std::size_t length) const {
  while (length > 0) {
    const ssize_t got = ::pread(fd_, out, length, static_cast<off_t>(offset));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) Fail("Cannot read file", std::strerror(errno));
    // pread returns 0 only at end of file, so a file shorter than offset plus length fails instead
    // of looping forever.
    if (got == 0) Fail("Cannot read file", "the file ended early");
    out += got;
    offset += static_cast<std::uint64_t>(got);
    length -= static_cast<std::size_t>(got);
  }
}

void PosixFile::WriteAll(std::string_view bytes) const {
  while (!bytes.empty()) {
    const ssize_t put = ::write(fd_, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) Fail("Cannot write file", std::strerror(errno));
    // write may take fewer bytes than offered; the rest is retried from where it stopped.
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
}

void PosixFile::Truncate(std::uint64_t size) const {
  if (::ftruncate(fd_, static_cast<off_t>(size)) != 0)
    Fail("Cannot write file", std::strerror(errno));
}

void PosixFile::Close() {
  // close() reports delayed write errors, which must not pass silently.
  const int fd = std::exchange(fd_, -1);
  if (fd >= 0 && ::close(fd) != 0) Fail("Cannot write file", std::strerror(errno));
}

void PosixFile::Fail(std::string_view what, std::string_view reason) const {
  std::string message(what);
  // Example: Fail("Cannot read file", "the file ended early") on media/a.png gives "Cannot read
  // file media/a.png: the file ended early".
  message += ' ';
  message += path_.string();
  message += ": ";
  message += reason;
  throw ContainerError(message);
}

}  // namespace orvessa::container
