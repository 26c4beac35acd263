#include "objects/kv_timer.h"

namespace orvessa::objects {

// A new timer ticks every second, like the platform's.
TKVTimer::TKVTimer(QObject* parent) : QObject(parent) {
  timer_.setInterval(1000);
}

}  // namespace orvessa::objects
