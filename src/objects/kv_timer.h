#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

#include "objects/page_object.h"

namespace orvessa::objects {

// A timer object: while on, it ticks at its interval, counting the ticks, and runs its script
// through the tick handler the page gives it.
class TKVTimer : public QObject, public PageObject {
 public:
  explicit TKVTimer(QObject* parent = nullptr);
  ObjectKind Kind() const override { return ObjectKind::kTimer; }

  int Interval() const { return timer_.interval(); }
  void SetInterval(int interval_ms) { timer_.setInterval(interval_ms); }

  bool Enabled() const { return timer_.isActive(); }
  // Only a change of state does anything: it switches the timer and restarts the tick count.
  void SetEnabled(bool enabled);
  int TickCount() const { return tick_count_; }

  // Called on every tick, after the tick is counted; the last of NumberOfLoops ticks (when
  // positive) has already switched the timer off.
  std::function<void(TKVTimer&)> OnTick;

  int NumberOfLoops = 0;

 private:
  void Tick();

  QTimer timer_;
  int tick_count_ = 0;
};

}  // namespace orvessa::objects
