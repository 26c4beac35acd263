#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Blank removal. A blank is the space character only; tabs and line breaks are kept.
namespace orvessa::text {

std::string StripSpaces(std::string_view text, bool leading_only);
std::string StripTrailingSpaces(std::string_view text);
// Keeps the first n characters, then the rest without its leading blanks.
std::string StripLeadingSpacesAfter(std::string_view text, std::size_t n);
std::string StripUnquotedSpaces(std::string_view text);

}  // namespace orvessa::text
