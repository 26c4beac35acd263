#include "app/main_thread_call.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "script/script_error.h"
#include "script/terminate_request.h"

namespace orvessa::app {
namespace {

std::atomic<script::TerminateRequest*> hand_over_termination{nullptr};

bool ApplicationEnding() {
  const script::TerminateRequest* termination = hand_over_termination.load();
  return termination && termination->Requested();
}

// One request's meeting point: the caller may give up only while the request waits in the
// queue; once the main thread runs it, the caller's stack is in use and the caller stays.
class HandOver {
 public:
  bool TakeForRun() {
    std::lock_guard lock(mutex_);
    if (phase_ != Phase::kQueued || ApplicationEnding()) {
      phase_ = Phase::kDropped;
      changed_.notify_all();
      return false;
    }
    phase_ = Phase::kRunning;
    return true;
  }

  void Done() {
    std::lock_guard lock(mutex_);
    phase_ = Phase::kDone;
    changed_.notify_all();
  }

  bool Wait() {
    // The request's end is signalled; the application's is looked at this often.
    constexpr auto kEndCheck = std::chrono::milliseconds(10);
    std::unique_lock lock(mutex_);
    for (;;) {
      if (changed_.wait_for(lock, kEndCheck, [this] { return Settled(); })) break;
      if (phase_ == Phase::kQueued && ApplicationEnding()) phase_ = Phase::kDropped;
    }
    return phase_ == Phase::kDone;
  }

 private:
  enum class Phase { kQueued, kRunning, kDone, kDropped };
  bool Settled() const { return phase_ == Phase::kDone || phase_ == Phase::kDropped; }

  std::mutex mutex_;
  std::condition_variable changed_;
  Phase phase_ = Phase::kQueued;
};

}  // namespace

void SetHandOverTermination(script::TerminateRequest* termination) {
  hand_over_termination = termination;
}

bool IsMainThread() {
  const QCoreApplication* app = QCoreApplication::instance();
  return !app || QThread::currentThread() == app->thread();
}

bool HandOverToMainThread(std::function<void()> run) {
  if (ApplicationEnding()) return false;
  const auto hand_over = std::make_shared<HandOver>();
  // The queued copy of `run` refers to the caller's stack; it is only called while the caller
  // waits, and merely destroyed when the caller gave up.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [hand_over, run = std::move(run)] {
        if (!hand_over->TakeForRun()) return;
        run();
        hand_over->Done();
      },
      Qt::QueuedConnection);
  return hand_over->Wait();
}

void ThrowApplicationEnding() {
  throw script::ScriptError("The application is ending");
}

}  // namespace orvessa::app
