#pragma once

#include <QColor>

namespace orvessa::objects {

// Project colours are red + 256 * green + 65536 * blue; higher bits are ignored.
inline QColor ColorFromRgbValue(int value) {
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

}  // namespace orvessa::objects
