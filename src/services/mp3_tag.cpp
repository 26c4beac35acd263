#include "services/mp3_tag.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>

#include "services/dos_paths.h"
#include "services/file_errors.h"

namespace orvessa::services {
namespace {

constexpr off_t kTagSize = 128;

class OpenFile {
 public:
  explicit OpenFile(int fd) : fd_(fd) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { ::close(fd_); }
  int fd() const { return fd_; }

 private:
  int fd_;
};

void ReadTail(const OpenFile& file, off_t file_size, std::string_view shown_path,
              std::array<char, kTagSize>& tail) {
  size_t done = 0;
  while (done < tail.size()) {
    const ssize_t got = ::pread(file.fd(), tail.data() + done, tail.size() - done,
                                file_size - kTagSize + static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw FileReadError(shown_path, errno);
    // The file shrank since its size was taken.
    if (got == 0) throw FileReadError(shown_path, EIO);
    done += static_cast<size_t>(got);
  }
}

// A field ends at its first zero byte; trailing blanks are part of the text.
std::string Field(const std::array<char, kTagSize>& tail, size_t offset, size_t length) {
  const std::string_view field(tail.data() + offset, length);
  return std::string(field.substr(0, field.find('\0')));
}

}  // namespace

Mp3Tag ReadMp3Tag(const std::filesystem::path& host_path, std::string_view shown_path) {
  // Non-blocking so that a named pipe at the path cannot hang the caller.
  const int fd = ::open(host_path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) throw FileOpenError(shown_path, errno);
  const OpenFile file(fd);
  struct stat status {};
  if (::fstat(file.fd(), &status) != 0) throw FileOpenError(shown_path, errno);
  // Linux opens a folder and fails only on reading; report it as the open failure it is elsewhere.
  if (S_ISDIR(status.st_mode)) throw FileOpenError(shown_path, EISDIR);
  if (status.st_size < kTagSize) return {};

  std::array<char, kTagSize> tail;
  ReadTail(file, status.st_size, shown_path, tail);
  if (std::string_view(tail.data(), 3) != "TAG") return {};
  return Mp3Tag{
      .title = Field(tail, 3, 30),
      .artist = Field(tail, 33, 30),
      .album = Field(tail, 63, 30),
      .year = Field(tail, 93, 4),
      .genre = std::string(Mp3GenreName(static_cast<unsigned char>(tail[127]))),
      .comment = Field(tail, 97, 30),
  };
}

Mp3Tag ReadMp3Tag(const DosPaths& paths, std::string_view windows_path) {
  return ReadMp3Tag(paths.ToHost(windows_path), windows_path);
}

}  // namespace orvessa::services
