/*
 * Draws a video window from its own frame store. Each frame the store receives repaints this
 * window and any mirror window. The frame is scaled by the aspect mode and centred on black.
 */
#include "objects/kv_video.h"

#include <QPainter>

#include "objects/palette_color.h"

namespace orvessa::objects {

TKVVideo::TKVVideo(QWidget* parent) : QWidget(parent) {
  SetPaletteColor(*this, QPalette::Window, 0x000000);
  setAutoFillBackground(true);
  frames_.OnReceived = [this] {
    update();
    if (mirror_) mirror_->update();
  };
}

void TKVVideo::ClearFrame() {
  frames_.Clear();
  update();
}

void TKVVideo::PaintFrame(QPainter& painter, const QRect& target) const {
  painter.fillRect(target, Qt::black);
  const QImage image = frames_.Current();
  if (image.isNull()) return;
  // With KeepAspectRatio, a 640x480 frame in an 800x400 target becomes 533x400 and is centred with
  // bars at the sides.
  const QSize size = image.size().scaled(target.size(), AspectRatio);
  QRect place(QPoint(), size);
  place.moveCenter(target.center());
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(place, image);
}

void TKVVideo::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintFrame(painter, rect());
}

}  // namespace orvessa::objects
