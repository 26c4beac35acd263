#pragma once

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orvessa::integration {

struct ProcessResult {
  int exit_code = -1;  // 128 + signal number when the process was killed by a signal
  std::string out;
  std::string err;
};

// A program running beside the test with the caller's environment plus `environment` (which
// overrides), stdin empty and the quit signals at their default actions whatever the test
// inherited. Killed and reaped at the end unless it has ended.
class ChildProcess {
 public:
  ChildProcess(const std::string& program, const std::vector<std::string>& args,
               const std::map<std::string, std::string>& environment = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  void Signal(int number) const;
  // Collects its output until it ends; nothing when `timeout_ms` passes first.
  std::optional<ProcessResult> WaitFor(int timeout_ms);

 private:
  bool DrainUntil(int timeout_ms);

  pid_t pid_ = -1;
  int outputs_[2] = {-1, -1};  // read ends of its stdout and stderr
  std::optional<ProcessResult> ended_;
  ProcessResult result_;
};

// Runs `program` and waits for it. A run longer than `timeout_ms` is killed, so that a hung
// player fails its test instead of the whole suite.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::map<std::string, std::string>& environment = {},
                         int timeout_ms = 120000);

}  // namespace orvessa::integration
