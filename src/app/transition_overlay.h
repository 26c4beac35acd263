#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>

#include "objects/transitions/page_transition.h"

namespace orvessa::app {

// A page's transition as its record gives it; `random` picks a new one on every showing.
struct PageTransitionSetup {
  objects::PageTransition transition = objects::PageTransition::kNone;
  std::chrono::milliseconds duration{0};
  objects::TransitionSettings settings;
  bool random = false;

  bool Plays() const {
    return transition != objects::PageTransition::kNone && duration.count() > 0;
  }
};

// Covers a page while its transition plays. Every painting shows the frame of the moment on a
// steady clock, so a slow painting drops frames and never stretches the time; the first tick
// past the duration ends it and calls `finished` once.
class TransitionOverlay : public QWidget {
 public:
  TransitionOverlay(QWidget& page, const PageTransitionSetup& setup, QImage old_image,
                    QImage new_image, std::function<void()> finished);

  int FramesPainted() const { return frames_painted_; }
  qint64 ElapsedMs() const { return clock_.elapsed(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double Progress() const;
  void Tick();
  void Finish();

  objects::PageTransition transition_;
  objects::TransitionSettings settings_;
  std::chrono::milliseconds duration_;
  QImage old_image_;
  QImage new_image_;
  std::function<void()> finished_;
  QElapsedTimer clock_;
  QTimer ticker_;
  int frames_painted_ = 0;
};

}  // namespace orvessa::app
