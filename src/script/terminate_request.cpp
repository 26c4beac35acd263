#include "script/terminate_request.h"

namespace orvessa::script {

void TerminateRequest::Request() {
  {
    std::lock_guard lock(mutex_);
    requested_ = true;
  }
  made_.notify_all();
}

bool TerminateRequest::WaitFor(std::chrono::milliseconds duration) {
  // The clock's deadline of a wait of centuries would overflow: it is waited a day at a time.
  constexpr std::chrono::milliseconds kLongestStep = std::chrono::hours(24);
  const auto made = [this] { return requested_.load(); };
  std::unique_lock lock(mutex_);
  for (; duration > kLongestStep; duration -= kLongestStep) {
    if (made_.wait_for(lock, kLongestStep, made)) return true;
  }
  return made_.wait_for(lock, duration, made);
}

}  // namespace orvessa::script
