#include "script_limits.h"

#include <errno.h>
#include <time.h>

namespace orvessa::fuzz {
namespace {

// A stop request is taken by the innermost run; the outer ones get another one this much later.
constexpr std::chrono::milliseconds kRepeatedStop{10};

thread_local bool sleeps_skipped = false;

}  // namespace

ScriptDeadline::ScriptDeadline(std::chrono::milliseconds budget)
    : budget_(budget), watcher_([this] { Watch(); }) {}

ScriptDeadline::~ScriptDeadline() {
  {
    const std::lock_guard lock(mutex_);
    quitting_ = true;
  }
  changed_.notify_one();
  watcher_.join();
}

void ScriptDeadline::Watch() {
  std::unique_lock lock(mutex_);
  while (!quitting_) {
    if (runtime_ == nullptr) {
      changed_.wait(lock);
      continue;
    }
    changed_.wait_until(lock, ends_at_);
    if (runtime_ != nullptr && std::chrono::steady_clock::now() >= ends_at_) {
      runtime_->stop_request = true;
      ends_at_ += kRepeatedStop;
    }
  }
}

ScriptDeadline::Armed::Armed(ScriptDeadline& deadline, script::Runtime& runtime)
    : owner_(deadline) {
  {
    const std::lock_guard lock(owner_.mutex_);
    owner_.runtime_ = &runtime;
    owner_.ends_at_ = std::chrono::steady_clock::now() + owner_.budget_;
  }
  owner_.changed_.notify_one();
}

ScriptDeadline::Armed::~Armed() {
  const std::lock_guard lock(owner_.mutex_);
  owner_.runtime_ = nullptr;
}

SleepsSkipped::SleepsSkipped() {
  sleeps_skipped = true;
}

SleepsSkipped::~SleepsSkipped() {
  sleeps_skipped = false;
}

}  // namespace orvessa::fuzz

// Takes the place of the C library's nanosleep in the fuzzer, which std::this_thread::sleep_for
// calls.
extern "C" int nanosleep(const timespec* request, timespec* remaining) {
  if (orvessa::fuzz::sleeps_skipped) return 0;
  const int error = clock_nanosleep(CLOCK_REALTIME, 0, request, remaining);
  if (error == 0) return 0;
  errno = error;
  return -1;
}
