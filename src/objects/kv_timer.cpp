#include "objects/kv_timer.h"

namespace orvessa::objects {

// A new timer ticks every second, like the platform's.
TKVTimer::TKVTimer(QObject* parent) : QObject(parent) {
  timer_.setInterval(1000);
  timer_.callOnTimeout(this, [this] { Tick(); });
}

void TKVTimer::SetEnabled(bool enabled) {
  if (enabled == Enabled()) return;
  tick_count_ = 0;
  if (enabled) {
    timer_.start();
  } else {
    timer_.stop();
  }
}

void TKVTimer::Tick() {
  if (++tick_count_ == NumberOfLoops) {
    tick_count_ = 0;
    timer_.stop();
  }
  if (OnTick) OnTick(*this);
}

}  // namespace orvessa::objects
