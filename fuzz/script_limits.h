#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "script/runtime.h"

namespace orvessa::fuzz {

// Endless loops are legitimate scripts, so a run is stopped rather than its input refused.

// Stops a run that goes on past its time with stop requests, which also end a loop whose empty
// body never asks the host whether to go on.
class ScriptDeadline {
 public:
  explicit ScriptDeadline(std::chrono::milliseconds budget);
  ~ScriptDeadline();
  ScriptDeadline(const ScriptDeadline&) = delete;
  ScriptDeadline& operator=(const ScriptDeadline&) = delete;

  // The clock runs for one run from construction to destruction.
  class Armed {
   public:
    Armed(ScriptDeadline& deadline, script::Runtime& runtime);
    ~Armed();
    Armed(const Armed&) = delete;
    Armed& operator=(const Armed&) = delete;

   private:
    ScriptDeadline& owner_;
  };

 private:
  void Watch();

  const std::chrono::milliseconds budget_;
  std::mutex mutex_;
  std::condition_variable changed_;
  script::Runtime* runtime_ = nullptr;
  std::chrono::steady_clock::time_point ends_at_;
  bool quitting_ = false;
  std::thread watcher_;  // last, so that it starts on a finished object
};

// The pause command sleeps for as long as its script asks; while one of these lives, sleeps on
// this thread end at once.
class SleepsSkipped {
 public:
  SleepsSkipped();
  ~SleepsSkipped();
  SleepsSkipped(const SleepsSkipped&) = delete;
  SleepsSkipped& operator=(const SleepsSkipped&) = delete;
};

}  // namespace orvessa::fuzz
