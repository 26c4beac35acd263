// orvessa-pack PROJECT.json -o OUT.exe: builds a presentation file from its description.
#include <iostream>
#include <string>
#include <vector>

#include "container/presentation_file.h"

namespace {

constexpr const char* kUsage =
    "Usage: orvessa-pack PROJECT.json -o OUT.exe\n"
    "Builds a presentation file from a project description (the JSON that orvessa --dump\n"
    "prints) and the media files it names, relative to the description.\n"
    "\n"
    "Options:\n"
    "  -o OUT.exe  the presentation file to write\n"
    "  --help      show this text\n"
    "  --version   show the version\n";

}  // namespace

int main(int argc, char** argv) {
  // Skips argv[0], the program's own name.
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::string input;
  std::string output;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // Help and version answer at once, though only if no earlier argument was rejected.
    if (args[i] == "--help" || args[i] == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (args[i] == "--version") {
      // ORVESSA_VERSION must expand to a string literal to join this text at compile time.
      std::cout << "orvessa-pack " ORVESSA_VERSION "\n";
      return 0;
    }
    // -o takes the next argument whatever it is; a trailing -o has none, so it falls to the error
    // branch as an unknown dash option.
    if (args[i] == "-o" && i + 1 < args.size()) {
      output = args[++i];
    } else if (input.empty() && !args[i].starts_with("-")) {
      input = args[i];
    } else {
      std::cerr << "orvessa-pack: unexpected argument '" << args[i] << "'\n" << kUsage;
      return 1;
    }
  }
  if (input.empty() || output.empty()) {
    std::cerr << kUsage;
    return 1;
  }
  try {
    orvessa::container::PackPresentation(input, output);
  } catch (const std::exception& e) {
    std::cerr << "orvessa-pack: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
