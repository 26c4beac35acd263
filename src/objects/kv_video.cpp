#include "objects/kv_video.h"

#include <QPainter>
#include <QVideoSink>

#include "objects/palette_color.h"

namespace orvessa::objects {

TKVVideo::TKVVideo(QWidget* parent) : QWidget(parent) {
  SetPaletteColor(*this, QPalette::Window, 0x000000);
  setAutoFillBackground(true);
}

QVideoSink& TKVVideo::Sink() {
  if (sink_ != nullptr) return *sink_;
  sink_ = new QVideoSink(this);
  // Frames are kept as they come and converted only when painted: a hidden or covered video
  // costs no conversion.
  connect(sink_, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
    frame_ = frame;
    update();
    if (mirror_) mirror_->update();
  });
  return *sink_;
}

void TKVVideo::ClearFrame() {
  frame_ = QVideoFrame();
  update();
}

void TKVVideo::PaintFrame(QPainter& painter, const QRect& target) const {
  painter.fillRect(target, Qt::black);
  if (!frame_.isValid()) return;
  const QImage image = QVideoFrame(frame_).toImage();
  if (image.isNull()) return;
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
