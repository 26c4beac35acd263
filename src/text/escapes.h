#pragma once

#include <string>
#include <string_view>

namespace orvessa::text {

// Resolves the two escapes of script strings: "\q" is a double quote and "\br" a carriage
// return and line feed; a doubled escape ("\q\q", "\br\br") stands for the escape itself.
std::string UnescapeText(std::string_view text);

}  // namespace orvessa::text
