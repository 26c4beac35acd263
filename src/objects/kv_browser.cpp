#include "objects/kv_browser.h"

#include "objects/palette_color.h"

namespace orvessa::objects {

TKVBrowser::TKVBrowser(QWidget* parent) : QWidget(parent) {
  SetPaletteColor(*this, QPalette::Window, 0xFFFFFF);
  setAutoFillBackground(true);
}

}  // namespace orvessa::objects
