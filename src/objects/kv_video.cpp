#include "objects/kv_video.h"

#include "objects/palette_color.h"

namespace orvessa::objects {

TKVVideo::TKVVideo(QWidget* parent) : QWidget(parent) {
  SetPaletteColor(*this, QPalette::Window, 0x000000);
  setAutoFillBackground(true);
}

}  // namespace orvessa::objects
