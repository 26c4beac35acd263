#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace orvessa::app {

// Calls `on_time` on a thread of its own once `delay` has passed, unless it is destroyed first:
// a timed quit that a main thread busy in a script cannot hold up.
class QuitTimer {
 public:
  QuitTimer(std::chrono::milliseconds delay, std::function<void()> on_time);
  QuitTimer(const QuitTimer&) = delete;
  QuitTimer& operator=(const QuitTimer&) = delete;

 private:
  std::mutex mutex_;
  std::condition_variable_any stopped_;
  std::jthread waiter_;  // last: it stops and joins before the rest goes
};

}  // namespace orvessa::app
