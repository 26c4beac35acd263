/*
 * Plays one page transition as a child widget laid over the whole page. Each paint draws the frame
 * for the fraction of time elapsed, built from the old and new images. When the time is up it
 * hides itself and calls back.
 */
#include "app/transition_overlay.h"

#include <QPainter>
#include <algorithm>
#include <utility>

namespace orvessa::app {
namespace {

// About one frame of a 60 Hz screen.
constexpr std::chrono::milliseconds kFrameInterval(16);

}  // namespace

TransitionOverlay::TransitionOverlay(QWidget& page, const PageTransitionSetup& setup,
                                     QImage old_image, QImage new_image,
                                     std::function<void()> finished)
    : QWidget(&page),
      transition_(setup.transition),
      settings_(setup.settings),
      duration_(setup.duration),
      // In the frames' own format, converted once rather than in every frame.
      old_image_(std::move(old_image).convertToFormat(QImage::Format_ARGB32_Premultiplied)),
      new_image_(std::move(new_image).convertToFormat(QImage::Format_ARGB32_Premultiplied)),
      finished_(std::move(finished)) {
  // Every paint covers the whole rect with a frame, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The mask is stretched over the page and made grey once, not in every frame.
  if (!settings_.mask.isNull()) {
    settings_.mask = settings_.mask.scaled(new_image_.size(), Qt::IgnoreAspectRatio)
                         .convertToFormat(QImage::Format_Grayscale8);
  }
  setGeometry(page.rect());
  // Raised above the page's object children so they stay hidden while the transition plays.
  raise();
  show();
  clock_.start();
  ticker_.setTimerType(Qt::PreciseTimer);
  ticker_.setInterval(kFrameInterval);
  ticker_.callOnTimeout(this, [this] { Tick(); });
  ticker_.start();
}

// Elapsed time over duration, held in 0..1: with a 400 ms duration, 100 ms gives 0.25 and 500 ms
// gives 1.
double TransitionOverlay::Progress() const {
  return std::clamp(static_cast<double>(clock_.elapsed()) / static_cast<double>(duration_.count()),
                    0.0, 1.0);
}

void TransitionOverlay::Tick() {
  if (Progress() >= 1.0) {
    Finish();
  } else {
    update();
  }
}

void TransitionOverlay::Finish() {
  ticker_.stop();
  hide();
  // The callback is exchanged out before it runs, so it runs at most once.
  if (auto finished = std::exchange(finished_, nullptr)) finished();
}

void TransitionOverlay::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(
      rect(), objects::TransitionFrame(transition_, old_image_, new_image_, Progress(), settings_));
  ++frames_painted_;
}

}  // namespace orvessa::app
