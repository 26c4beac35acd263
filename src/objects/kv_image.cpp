/*
 * Places and paints an image object's picture. ImageDestRect works out the target rectangle from
 * the picture and control sizes. paintEvent draws either the still Picture or the current frame of
 * an owned QMovie into that rectangle, over an optional backdrop. Setting a still picture deletes
 * any movie, and the guarded pointer then reads null, so a still picture and an animation never
 * mix.
 */
#include "objects/kv_image.h"

#include <QMovie>
#include <QPainter>

namespace orvessa::objects {

QRect ImageDestRect(QSize picture, QSize client, bool stretch, bool proportional, bool center) {
  int w = picture.width();
  int h = picture.height();
  const int cw = client.width();
  const int ch = client.height();
  // Example: 200x100 into 100x100, proportional: the aspect is 2, the width fits first to 100 and
  // the height becomes 50; centred, the picture moves down 25. A 50x50 picture stays 50x50 unless
  // Stretch is also on.
  if (stretch || (proportional && (w > cw || h > ch))) {
    if (proportional && w > 0 && h > 0) {
      const double aspect = static_cast<double>(w) / h;
      // Fit the longer side first, then the other if it still overflows.
      if (w > h) {
        w = cw;
        h = static_cast<int>(cw / aspect);
        if (h > ch) {
          h = ch;
          w = static_cast<int>(ch * aspect);
        }
      } else {
        h = ch;
        w = static_cast<int>(ch * aspect);
        if (w > cw) {
          w = cw;
          h = static_cast<int>(cw / aspect);
        }
      }
    } else {
      // A picture with a zero side has no shape to keep, so it fills the whole control.
      w = cw;
      h = ch;
    }
  }
  QRect rect(0, 0, w, h);
  // A picture larger than the control gets negative offsets and overhangs equally on both sides.
  if (center) rect.translate((cw - w) / 2, (ch - h) / 2);
  return rect;
}

TKVImage::TKVImage(QWidget* parent) : QWidget(parent) {
  resize(105, 105);
}

void TKVImage::SetPicture(const QImage& picture) {
  delete movie_;
  Picture = picture;
  MasterPicture = picture;
  update();
}

// Takes ownership of the movie and deletes the one before it.
void TKVImage::SetAnimation(QMovie* movie, const QImage& first_frame, QColor backdrop) {
  delete movie_;
  movie_ = movie;
  backdrop_ = backdrop;
  Picture = first_frame;
  MasterPicture = first_frame;
  // A new frame only schedules a repaint; paintEvent reads the frame back from the movie.
  connect(movie, &QMovie::frameChanged, this, [this] { update(); });
  update();
}

void TKVImage::ApplyAutoSize() {
  if (AutoSize && !Picture.isNull()) resize(Picture.size());
}

void TKVImage::paintEvent(QPaintEvent* /*event*/) {
  const QImage& shown = movie_ ? movie_->currentImage() : Picture;
  if (shown.isNull()) return;
  const QRect target = ImageDestRect(shown.size(), size(), Stretch, Proportional, Center);
  QPainter painter(this);
  if (backdrop_.isValid()) painter.fillRect(target, backdrop_);
  // Stretching repeats pixels; softening is the image filter's job, as it was on the legacy
  // player.
  painter.drawImage(target, shown);
}

}  // namespace orvessa::objects
