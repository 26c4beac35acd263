#include "app/main_thread_call.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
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
  explicit HandOver(std::function<void()> run) : run_(std::move(run)) {}

  // The main thread's side.
  void Run() {
    if (!TakeForRun()) return;
    run_();
    Done();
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

  std::function<void()> run_;
  std::mutex mutex_;
  std::condition_variable changed_;
  Phase phase_ = Phase::kQueued;
};

// The calls waiting for the main thread. They travel through this queue rather than inside Qt's
// events so that everything a call carries is published under a lock of our own.
class HandOverQueue {
 public:
  // Queues `run` and wakes the main thread, which runs whatever is queued by then.
  void Post(std::function<void()> run) {
    {
      std::lock_guard lock(mutex_);
      calls_.push_back(std::move(run));
    }
    // Nothing travels inside Qt's event: the wake-up captures nothing.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { Queue().RunAll(); }, Qt::QueuedConnection);
  }

  void RunAll() {
    for (;;) {
      std::function<void()> run;
      {
        std::lock_guard lock(mutex_);
        if (calls_.empty()) return;
        run = std::move(calls_.front());
        calls_.pop_front();
      }
      run();
    }
  }

  static HandOverQueue& Queue() {
    static HandOverQueue queue;
    return queue;
  }

 private:
  std::mutex mutex_;
  std::deque<std::function<void()>> calls_;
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
  // `run` refers to the caller's stack: it is only called while the caller waits, and merely
  // destroyed when the caller gave up.
  const auto request = std::make_shared<HandOver>(std::move(run));
  HandOverQueue::Queue().Post([request] { request->Run(); });
  return request->Wait();
}

void PostToMainThread(std::function<void()> run) {
  HandOverQueue::Queue().Post(std::move(run));
}

void ThrowApplicationEnding() {
  throw script::ScriptError("The application is ending");
}

}  // namespace orvessa::app
