#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvessa::text {

// red + green * 256 + blue * 65536.
using Color = std::uint32_t;

// Six upper-case hex digits: red, green, blue.
std::string ColorToHexRGB(Color color);
// Characters 1-2, 3-4 and 5-6 read with HexToInt as red, green and blue.
Color HexRGBToColor(std::string_view text);
// The first three bytes as red, green and blue; missing bytes count as 0.
Color BytesToColor(std::string_view bytes);

}  // namespace orvessa::text
