/*
 * Escapes the five XML-reserved characters byte by byte and copies every other byte. Multi-byte
 * UTF-8 passes through intact, since all its bytes are 0x80 or above and never equal one of these
 * ASCII characters.
 */
#include "text/xml_text.h"

namespace orvessa::text {

std::string XmlEscaped(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&apos;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

}  // namespace orvessa::text
