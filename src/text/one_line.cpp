/*
 * Puts text on one line: line breaks become "\n" and other control bytes go through ByteEscape.
 */
#include "text/one_line.h"

namespace orvessa::text {

std::string ByteEscape(unsigned char byte) {
  static constexpr char kHexDigits[] = "0123456789ABCDEF";
  return {'\\', 'x', kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
}

std::string OneLineText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '\r' || byte == '\n') {
      out += "\\n";
      // A CR directly followed by LF is one break, so the LF is skipped: "a", CR, LF, "b" gives a,
      // backslash, n, b.
      if (byte == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (byte < 0x20 || byte == 0x7F) {
      out += ByteEscape(byte);
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace orvessa::text
