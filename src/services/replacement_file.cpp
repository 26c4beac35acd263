#include "services/replacement_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace orvessa::services {
namespace {

[[noreturn]] void ThrowSystemError(int error_number) {
  throw std::system_error(error_number, std::generic_category());
}

// The mode a newly created file would get, so that a replacement does not change who may read
// an existing file either.
mode_t ModeFor(const std::filesystem::path& target) {
  struct stat status {};
  if (::stat(target.c_str(), &status) == 0) return status.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

ReplacementFile::ReplacementFile(std::filesystem::path target) : target_(std::move(target)) {
  std::string pattern = target_.string() + ".orvessa-partial-XXXXXX";
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) ThrowSystemError(errno);
  fd_.Reset(fd);
  partial_ = pattern;
  ::fchmod(fd, ModeFor(target_));
}

ReplacementFile::~ReplacementFile() {
  if (committed_) return;
  fd_.Reset();
  ::unlink(partial_.c_str());
}

void ReplacementFile::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t done = ::write(fd_.get(), bytes.data(), bytes.size());
    if (done < 0) {
      if (errno == EINTR) continue;
      ThrowSystemError(errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(done));
  }
}

void ReplacementFile::Commit() {
  // A late write error, such as a full disk on a network file system, shows when closing.
  if (::close(fd_.Release()) != 0) ThrowSystemError(errno);
  if (::rename(partial_.c_str(), target_.c_str()) != 0) ThrowSystemError(errno);
  committed_ = true;
}

}  // namespace orvessa::services
