#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <functional>

namespace orvessa::testing_support {

// Handles events until `done` holds; false after `timeout_ms`.
inline bool WaitUntil(const std::function<bool()>& done, int timeout_ms = 10000) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > timeout_ms) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

}  // namespace orvessa::testing_support
