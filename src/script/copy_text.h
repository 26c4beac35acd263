#pragma once

#include <algorithm>
#include <string_view>

namespace orvessa::script {

// Substring by 1-based index and count that never fails: an index below 1 counts from the
// start and a negative count gives nothing. Statement lines without their "=", "," or ")" are
// cut with it so that they keep the values such lines have always had.
inline std::string_view CopyText(std::string_view text, long index, long count) {
  const long size = static_cast<long>(text.size());
  const long from = std::clamp(index, 1L, size + 1) - 1;
  return text.substr(static_cast<std::size_t>(from),
                     static_cast<std::size_t>(std::clamp(count, 0L, size - from)));
}

// Position (from 1) of the first c in text, 0 when there is none.
inline long PosOf(char c, std::string_view text) {
  const std::size_t at = text.find(c);
  return at == std::string_view::npos ? 0 : static_cast<long>(at) + 1;
}

}  // namespace orvessa::script
