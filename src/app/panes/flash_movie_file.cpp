/*
 * Checks that a file opens and begins with one of the three SWF signatures. When it does not, it
 * returns a message naming the file.
 */
#include "app/panes/flash_movie_file.h"

#include <fstream>

namespace orvessa::app {

std::optional<std::string> MovieFileProblem(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return file.string() + " cannot be opened";
  char signature[3] = {};
  in.read(signature, sizeof signature);
  // A file under three bytes yields a shorter string, which matches no signature.
  const std::string read(signature, static_cast<std::size_t>(in.gcount()));
  if (read != "FWS" && read != "CWS" && read != "ZWS") {
    return file.string() + " is not an SWF file";
  }
  return std::nullopt;
}

}  // namespace orvessa::app
