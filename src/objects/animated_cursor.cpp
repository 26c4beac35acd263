/*
 * Turns a cursor shape's frames into Qt cursors and cycles through them on every widget they were
 * applied to. A single-shot timer is restarted for each frame with that frame's delay, and it
 * stops once no tracked widget still shows the cursor.
 */
#include "objects/animated_cursor.h"

#include <QPixmap>
#include <algorithm>

namespace orvessa::objects {

AnimatedCursor::AnimatedCursor(const CursorShape& shape, QObject* parent) : QObject(parent) {
  for (const QImage& frame : shape.frames) {
    cursors_.emplace_back(QPixmap::fromImage(frame), shape.hotspot.x(), shape.hotspot.y());
  }
  // A shape with no frames falls back to the arrow cursor, so current_ always indexes a real
  // cursor.
  if (cursors_.empty()) cursors_.emplace_back(Qt::ArrowCursor);
  frame_ms_ = shape.frame_ms;
  // Missing delays are padded with 0 and extra ones dropped, so there is exactly one delay per
  // cursor.
  frame_ms_.resize(cursors_.size(), 0);
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &AnimatedCursor::ShowNextFrame);
}

void AnimatedCursor::Apply(QWidget* widget) {
  widget->setCursor(CurrentCursor());
  // A single cursor never changes, so the widget is not tracked and no timer runs.
  if (cursors_.size() < 2) return;
  if (std::find(widgets_.begin(), widgets_.end(), widget) == widgets_.end()) {
    widgets_.emplace_back(widget);
  }
  if (!timer_.isActive()) timer_.start(frame_ms_[current_]);
}

void AnimatedCursor::ShowNextFrame() {
  const QCursor shown = CurrentCursor();
  current_ = (current_ + 1) % cursors_.size();
  // A widget that has since been given another cursor, or is gone, leaves the animation.
  std::erase_if(widgets_, [&shown](const QPointer<QWidget>& widget) {
    // Each widget is compared with the frame shown before this step, since that is the cursor a
    // widget still following the animation holds.
    return !widget || !widget->testAttribute(Qt::WA_SetCursor) || widget->cursor() != shown;
  });
  for (const QPointer<QWidget>& widget : widgets_) widget->setCursor(CurrentCursor());
  if (!widgets_.empty()) timer_.start(frame_ms_[current_]);
}

}  // namespace orvessa::objects
