#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Numbers in other bases, as 32-bit signed integers that wrap around on overflow.
namespace orvessa::text {

// Each character from the right is a hex digit of weight 16^k ("A".."F" in any case count 10..15,
// any other non-digit 0 but still takes a place). The shift is taken modulo 32, so a ninth
// digit from the right lands on the lowest one again.
std::int32_t HexToInt(std::string_view text);
// From the right, each "1" adds 2^k; other characters take a place. Weights from 2^32 up wrap
// to nothing.
std::int32_t BinToInt(std::string_view text);
// From the right, "0".."7" add digit * 8^k; other characters take a place. Weights from 2^32
// up wrap to nothing.
std::int32_t OctToInt(std::string_view text);

// Digits of the magnitude with "-" in front of a negative value; "0" for zero.
std::string IntToBin(std::int32_t value);
std::string IntToOct(std::int32_t value);
// Minimal upper-case hex digits of the 64-bit two's complement; -1 gives sixteen F digits.
std::string IntToHexText(std::int64_t value);
// Decimal text with "0" put in front up to width; a negative value is padded in front of its
// sign ("00-5"), as scripts have always seen it.
std::string ZeroPad(std::int64_t number, int width);

// The platform's decimal conversion: leading blanks, an optional sign and digits that fit in
// 32 bits; anything else throws std::runtime_error "'<text>' is not a valid integer value".
std::int32_t StrToIntStrict(std::string_view text);

}  // namespace orvessa::text
