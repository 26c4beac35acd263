#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace orvessa::script {

// The application's wish to end, made from any thread and never withdrawn. Scripts look at it
// before every line; a pausing script waits on it, so that it wakes at once.
class TerminateRequest {
 public:
  void Request();
  bool Requested() const { return requested_.load(); }

  // Sleeps for `duration` unless the request is made first; true when it was.
  bool WaitFor(std::chrono::milliseconds duration);

 private:
  std::atomic<bool> requested_{false};
  std::mutex mutex_;
  std::condition_variable made_;
};

}  // namespace orvessa::script
