#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

namespace orvessa::container {

// An open file descriptor, closed on destruction; every failure is a ContainerError naming the
// file.
class PosixFile {
 public:
  static PosixFile Open(const std::filesystem::path& path, int flags, mode_t mode = 0666);
  // As Open, but a file that does not exist is no error.
  static std::optional<PosixFile> OpenIfExists(const std::filesystem::path& path, int flags);

  ~PosixFile();
  PosixFile(PosixFile&& other) noexcept;
  PosixFile& operator=(PosixFile&& other) = delete;
  PosixFile(const PosixFile&) = delete;
  PosixFile& operator=(const PosixFile&) = delete;

  int fd() const { return fd_; }
  // The size of a regular file; anything else is an error.
  std::uint64_t Size() const;
  // An advisory lock, shared for readers and exclusive for writers, held until the file is
  // closed; fails at once while another open file holds a conflicting one.
  void LockAgainstWriters(bool exclusive) const;
  void ReadExactlyAt(std::uint64_t offset, char* out, std::size_t length) const;
  void WriteAll(std::string_view bytes) const;
  void Truncate(std::uint64_t size) const;
  void Close();

  [[noreturn]] void Fail(std::string_view what, std::string_view reason) const;

 private:
  PosixFile(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}

  int fd_;
  std::filesystem::path path_;
};

}  // namespace orvessa::container
