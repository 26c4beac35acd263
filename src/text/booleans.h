#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Booleans as the script language writes and reads them.
namespace orvessa::text {

// "True" or "False".
std::string BoolToText(bool flag);
// True only for "true", "1" and the Persian "yes" (Windows-1256 C8 E1 E5); "True" is false.
bool TextToBool(std::string_view text);
// Numeric script arguments become flags this way after rounding: 1 and above mean true.
bool IsPositive(std::int64_t value);
bool IsEven(std::int64_t value);

}  // namespace orvessa::text
