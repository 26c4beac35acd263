/*
 * A frameless top-level window that mirrors a video object across a whole screen. It registers as
 * the video's mirror when built and unregisters when destroyed, and each paint asks the video to
 * draw its frame into the full rect.
 */
#include "app/media/full_screen_video.h"

#include <QPainter>
#include <QScreen>

#include "objects/kv_video.h"

namespace orvessa::app {

FullScreenVideo::FullScreenVideo(objects::TKVVideo& video)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), video_(&video) {
  setObjectName("FullScreenVideo");
  // Every paint covers the whole rect, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  video.SetMirror(this);
}

FullScreenVideo::~FullScreenVideo() {
  // video_ is a QPointer and turns null if the video went first; in that case there is nothing to
  // unregister.
  if (video_) video_->SetMirror(nullptr);
}

void FullScreenVideo::ShowOnScreenOf(const QWidget& video) {
  if (QScreen* screen = video.screen()) setGeometry(screen->geometry());
  showFullScreen();
  activateWindow();
}

void FullScreenVideo::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (video_) {
    video_->PaintFrame(painter, rect());
  } else {
    painter.fillRect(rect(), Qt::black);
  }
}

}  // namespace orvessa::app
