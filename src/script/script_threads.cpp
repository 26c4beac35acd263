/*
 * Tracks script threads by slot. Start counts a run and, under the mutex, records it as its slot's
 * latest run. It then detaches a thread that sets its name and priority, runs the body through
 * DoActions and calls Finished. Finished clears the slot's entry only when that entry still names
 * this run, lowers the count and notifies waiters, so SlotRunning, WaitUntilIdle and the
 * destructor all see each end. The destructor asks the host to terminate, then blocks until the
 * count is zero.
 */
#include "script/script_threads.h"

#include <exception>
#include <thread>

#include "script/runtime.h"
#include "script/statements.h"
#include "services/debug_log.h"
#include "services/thread_priority.h"

namespace orvessa::script {
namespace {

constexpr int kNormalPriorityCode = 4;

}  // namespace

ScriptThreads::ScriptThreads(Runtime& runtime) : runtime_(runtime) {}

ScriptThreads::~ScriptThreads() {
  runtime_.host.Termination().Request();
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [this] { return running_ == 0; });
}

void ScriptThreads::SetSlots(std::vector<int> priority_codes) {
  std::lock_guard lock(mutex_);
  priority_codes_ = std::move(priority_codes);
}

int ScriptThreads::PriorityCode(int slot) const {
  // Slots count from 1. Slot 0, negative slots and slots past the configured list get the normal
  // code. The caller holds mutex_.
  if (slot < 1 || slot > static_cast<int>(priority_codes_.size())) return kNormalPriorityCode;
  return priority_codes_[static_cast<std::size_t>(slot) - 1];
}

void ScriptThreads::Start(int slot, std::string body) {
  // Once the application ends nothing new starts: its end waits for the runs it knows.
  if (runtime_.host.Terminating()) return;
  std::uint64_t run = 0;
  {
    std::lock_guard lock(mutex_);
    // Run numbers start at 1, so 0 can mark an ended slot. A second Start on a busy slot
    // overwrites the entry, and SlotRunning then follows the newer run.
    run = ++last_run_;
    ++running_;
    if (slot >= 1) {
      if (slot_runs_.size() < static_cast<std::size_t>(slot)) slot_runs_.resize(slot);
      slot_runs_[static_cast<std::size_t>(slot) - 1] = run;
    }
  }
  try {
    std::thread([this, slot, run, body = std::move(body)] { Run(slot, run, body); }).detach();
  } catch (const std::system_error& error) {
    // No thread to be had: the function does not run, as a failing thread ends silently.
    services::DebugLine(services::DebugChannel::kScript, "script thread " + std::to_string(slot) +
                                                             " did not start: " + error.what());
    // The count was raised above, so it has to be lowered here, or the destructor would wait for
    // ever.
    Finished(slot, run);
  }
}

void ScriptThreads::Run(int slot, std::uint64_t run, const std::string& body) {
  services::SetCurrentThreadName("script-slot-" + std::to_string(slot));
  int code = kNormalPriorityCode;
  {
    std::lock_guard lock(mutex_);
    code = PriorityCode(slot);
  }
  const text::ThreadPriority priority =
      text::ThreadPriorityFromCode(code).value_or(text::ThreadPriority::Normal);
  if (!services::SetCurrentThreadPriority(priority)) {
    services::DebugLine(services::DebugChannel::kScript,
                        "script thread " + std::to_string(slot) +
                            " keeps its priority: the system refused to change it");
  }
  try {
    DoActions(runtime_, ScriptTarget{1}, body, slot);
  } catch (const std::exception& error) {
    services::DebugLine(services::DebugChannel::kScript,
                        "script thread " + std::to_string(slot) + " ended: " + error.what());
  } catch (...) {
    services::DebugLine(services::DebugChannel::kScript,
                        "script thread " + std::to_string(slot) + " ended by an unknown error");
  }
  Finished(slot, run);
}

void ScriptThreads::Finished(int slot, std::uint64_t run) {
  // Notified under the lock: the destructor may go as soon as it sees the count drop.
  std::lock_guard lock(mutex_);
  // An older run of a slot that was started again leaves the newer run's entry alone; only the
  // count drops.
  if (slot >= 1 && slot_runs_[static_cast<std::size_t>(slot) - 1] == run) {
    slot_runs_[static_cast<std::size_t>(slot) - 1] = 0;
  }
  --running_;
  finished_.notify_all();
}

bool ScriptThreads::SlotRunning(int slot) const {
  std::lock_guard lock(mutex_);
  return slot >= 1 && slot <= static_cast<int>(slot_runs_.size()) &&
         slot_runs_[static_cast<std::size_t>(slot) - 1] != 0;
}

int ScriptThreads::RunningCount() const {
  std::lock_guard lock(mutex_);
  return running_;
}

bool ScriptThreads::WaitUntilIdle(std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  return finished_.wait_for(lock, timeout, [this] { return running_ == 0; });
}

}  // namespace orvessa::script
