/*
 * Reads the background colour index from a GIF's logical screen descriptor and looks it up in the
 * global colour table, falling back to black.
 */
#include "objects/gif_background.h"

namespace orvessa::objects {

QColor GifBackgroundColor(std::string_view gif_bytes) {
  constexpr std::size_t kFlags = 10, kBackgroundIndex = 11, kColorTable = 13;
  if (gif_bytes.size() <= kColorTable) return Qt::black;
  const auto flags = static_cast<unsigned char>(gif_bytes[kFlags]);
  const bool has_global_table = flags & 0x80;
  // Example: size bits of 2 give a table of 2 << 2 = 8 entries, so an index of 8 or more falls
  // back to black.
  const std::size_t table_size = std::size_t{2} << (flags & 0x07);
  const auto index = static_cast<unsigned char>(gif_bytes[kBackgroundIndex]);
  const std::size_t entry = kColorTable + 3 * std::size_t{index};
  if (!has_global_table || index >= table_size || entry + 3 > gif_bytes.size()) return Qt::black;
  auto byte = [&](std::size_t at) { return static_cast<unsigned char>(gif_bytes[at]); };
  return QColor(byte(entry), byte(entry + 1), byte(entry + 2));
}

}  // namespace orvessa::objects
