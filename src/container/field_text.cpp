/*
 * Converts between stored field bytes and their text forms: integer parsing under ContainerError,
 * script line breaks stored as byte 01, list items split and joined at line breaks, and the
 * first-byte tests that tell object headers from page or embed markers.
 */
#include "container/field_text.h"

#include <cstdint>
#include <stdexcept>

#include "container/container_error.h"
#include "text/number_bases.h"

namespace orvessa::container {

int ParseNumber(std::string_view text) {
  try {
    return text::StrToIntStrict(text);
  } catch (const std::runtime_error& error) {
    throw ContainerError(error.what());
  }
}

std::string ScriptFromStored(std::string_view stored) {
  std::string out(stored);
  for (char& c : out) {
    if (c == '\x01') c = '\r';
  }
  return out;
}

std::string ScriptToStored(std::string_view script) {
  std::string out(script);
  for (char& c : out) {
    // Checked before mapping, because a stored 01 reads back as CR, so a script with its own 01
    // could not come back unchanged.
    if (c == '\x01') throw ContainerError("A script cannot hold the byte 01.");
    if (c == '\r') c = '\x01';
  }
  return out;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.emplace_back(text.substr(start, i - start));
    // CR LF counts as one break: "a\r\nb" gives "a", "b", while "a\n\nb" gives "a", "", "b".
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // Text after the last break forms a final line; an empty text, or one ending in a break, adds
  // none.
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) {
    if (line.find_first_of("\r\n") != std::string::npos) {
      throw ContainerError("A list item cannot hold a line break.");
    }
    out += line;
    out += "\r\n";
  }
  return out;
}

bool BeginsPageOrEmbedMarker(std::string_view text) {
  return text.starts_with("FORM") || text.starts_with("EMBD");
}

bool BeginsObjectHeader(std::string_view text) {
  // The unsigned cast keeps bytes 80 to FF, which are negative as char, out of the 00 to 09 range.
  return !text.empty() && static_cast<std::uint8_t>(text[0]) <= 9;
}

}  // namespace orvessa::container
