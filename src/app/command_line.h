#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvessa::app {

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Screenshot {
  int page = 0;
  std::string file;
};

// Page 1, scaled to fit a square of `size` pixels, for file managers.
struct Thumbnail {
  int size = 0;
  std::string file;
  int time_limit_ms = 5000;  // then the run ends with no picture
  int output_fd = -1;        // the picture goes here instead of `file` (the boxed renderer)
};

// The player's command line. Options come first; the first other argument is the
// presentation file and everything after it belongs to the presentation.
struct CommandLine {
  bool help = false;
  bool version = false;
  bool dump = false;
  std::optional<std::string> extract_dir;
  std::optional<std::string> registry_export;
  std::optional<std::string> registry_import;
  bool offscreen = false;
  bool empty = false;
  bool print_vars = false;
  std::vector<std::string> exec_texts;
  std::vector<Screenshot> screenshots;
  std::optional<Thumbnail> thumbnail;
  std::optional<int> quit_after_ms;
  bool sandbox = false;        // confined by the kernel to what the presentation is given
  bool allow_network = false;  // the box lets TCP through
  std::string debug_channels;
  std::optional<std::string> file;
  std::vector<std::string> presentation_args;
};

CommandLine ParseCommandLine(const std::vector<std::string>& args);

extern const char* const kUsageText;

}  // namespace orvessa::app
