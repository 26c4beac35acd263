/*
 * Splits script text into lines and removes the trailing D8 byte that the authoring tool leaves.
 */
#include "script/script_lines.h"

namespace orvessa::script {

std::vector<std::string> SplitScriptLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
    // A CR directly followed by LF counts as one break: "a\r\nb" gives "a" and "b", while "a\n\rb"
    // gives "a", "" and "b".
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  return lines;
}

std::string_view WithoutTrailingD8(std::string_view line) {
  if (!line.empty() && static_cast<unsigned char>(line.back()) == 0xD8) line.remove_suffix(1);
  return line;
}

}  // namespace orvessa::script
