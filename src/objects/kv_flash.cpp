/*
 * Stores the pane's background colour twice: as hex text for the movie runtime, and as the
 * auto-filled window colour shown before any movie plays.
 */
#include "objects/kv_flash.h"

#include "objects/palette_color.h"

namespace orvessa::objects {

TKVFlash::TKVFlash(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
}

void TKVFlash::SetBackgroundColor(text::Color color) {
  bg_color_ = text::ColorToHexRGB(color);
  SetPaletteColor(*this, QPalette::Window, color);
}

}  // namespace orvessa::objects
