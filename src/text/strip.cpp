/*
 * Removes space characters in four ways: all of them or only the leading ones, the trailing ones,
 * the leading ones after a kept prefix, or those outside double quotes.
 */
#include "text/strip.h"

#include <algorithm>

namespace orvessa::text {

std::string StripSpaces(std::string_view text, bool leading_only) {
  if (leading_only) {
    const auto first = text.find_first_not_of(' ');
    // Text made only of blanks gives an empty string in both modes.
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
  }
  std::string out;
  out.reserve(text.size());
  std::copy_if(text.begin(), text.end(), std::back_inserter(out), [](char c) { return c != ' '; });
  return out;
}

std::string StripTrailingSpaces(std::string_view text) {
  const auto last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string StripLeadingSpacesAfter(std::string_view text, std::size_t n) {
  if (n >= text.size()) return std::string(text);
  return std::string(text.substr(0, n)) + StripSpaces(text.substr(n), true);
}

std::string StripUnquotedSpaces(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool inside = false;
  for (char c : text) {
    // The quote flips the flag before the test, so an unmatched quote keeps every blank after it.
    if (c == '"') inside = !inside;
    if (c != ' ' || inside) out.push_back(c);
  }
  return out;
}

}  // namespace orvessa::text
