#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orvessa::services {

// A script path that names no place on the host: the message names the path.
class DosPathError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An absolute Windows path after the lexical rules, before any look at the disk.
struct WindowsPath {
  char drive = 'D';                     // upper case
  std::vector<std::string> components;  // Windows-1256, none empty, no "." or ".."

  std::string ToString() const;  // "D:\a\b"; the root is "D:\"
  bool operator==(const WindowsPath&) const = default;
};

// Accepts "\" and "/", collapses doubled separators, drops ".", lets ".." stop at the root and
// strips trailing dots and blanks of the last component, as Windows does. "\x" is rooted on the
// drive of `current`, "x" and "E:x" are relative to `current` when it is on that drive.
// Throws DosPathError for an empty path, a UNC or device path ("\\server\share") and a NUL byte.
WindowsPath ParseWindowsPath(std::string_view text, const WindowsPath& current);

}  // namespace orvessa::services
