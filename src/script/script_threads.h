#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace orvessa::script {

struct Runtime;

// The project's thread slots and the script threads started in them. A run is a detached thread
// that runs its script once for the main window with the slot number as its tag; an error ends
// it without a message. Starting a slot that still runs starts a second run beside the first.
class ScriptThreads {
 public:
  explicit ScriptThreads(Runtime& runtime);
  // Asks the runs to stop and waits for them: they use the runtime.
  ~ScriptThreads();
  ScriptThreads(const ScriptThreads&) = delete;
  ScriptThreads& operator=(const ScriptThreads&) = delete;

  // One priority code per slot, slot 1 first; set once, before any script runs.
  void SetSlots(std::vector<int> priority_codes);
  // `StartScriptThread`: returns at once. A slot beyond the project's, or a code with no
  // priority, runs at normal priority.
  void Start(int slot, std::string body);

  // Whether the run last started in `slot` is still going.
  bool SlotRunning(int slot) const;
  int RunningCount() const;
  // Waits until no run is left; false when some still run after `timeout`.
  bool WaitUntilIdle(std::chrono::milliseconds timeout) const;

 private:
  void Run(int slot, std::uint64_t run, const std::string& body);
  void Finished(int slot, std::uint64_t run);
  int PriorityCode(int slot) const;

  Runtime& runtime_;
  std::vector<int> priority_codes_;
  mutable std::mutex mutex_;
  mutable std::condition_variable finished_;
  std::vector<std::uint64_t> slot_runs_;  // by slot: the run started last, 0 once it ended
  std::uint64_t last_run_ = 0;
  int running_ = 0;
};

}  // namespace orvessa::script
