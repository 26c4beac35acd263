/*
 * Converts between packed colors, with red in the low byte, and their hex or raw-byte forms.
 */
#include "text/colors.h"

#include "text/number_bases.h"

namespace orvessa::text {
namespace {

Color FromChannels(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
  return red + green * 256 + blue * 65536;
}

std::uint32_t Channel(std::string_view text, std::size_t index) {
  return index < text.size() ? static_cast<unsigned char>(text[index]) : 0;
}

}  // namespace

std::string ColorToHexRGB(Color color) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (int shift : {0, 8, 16}) {
    // Red comes first because it sits in the lowest byte: red 0x12, green 0x34, blue 0x56 pack to
    // 0x563412 and print "123456".
    const unsigned channel = (color >> shift) & 0xFF;
    out.push_back(kDigits[channel >> 4]);
    out.push_back(kDigits[channel & 0xF]);
  }
  return out;
}

Color HexRGBToColor(std::string_view text) {
  const auto pair = [text](std::size_t at) {
    // A pair starting past the end counts as 0, so a two-character text sets red alone; a lone
    // digit at the end reaches HexToInt by itself.
    return at < text.size() ? static_cast<std::uint32_t>(HexToInt(text.substr(at, 2))) : 0;
  };
  return FromChannels(pair(0), pair(2), pair(4));
}

Color BytesToColor(std::string_view bytes) {
  return FromChannels(Channel(bytes, 0), Channel(bytes, 1), Channel(bytes, 2));
}

}  // namespace orvessa::text
