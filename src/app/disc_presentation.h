#pragma once

#include <filesystem>
#include <stdexcept>

namespace orvessa::app {

// A disc (a folder or an unpacked image) whose presentation cannot be chosen; the text, UTF-8,
// is for the user.
class DiscError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Whether the file opens as a presentation; reads little of any other file.
bool IsPresentationFile(const std::filesystem::path& file);

// The presentation a disc starts: the program that the "open" line of the [autorun] section of
// autorun.inf names (letter case ignored, as on the disc's own system) when it is a
// presentation, or else the only presentation executable in the root. Throws DiscError when
// there is none, or several (naming each), or autorun.inf names a file that is missing.
std::filesystem::path FindDiscPresentation(const std::filesystem::path& root);

}  // namespace orvessa::app
