#pragma once

#include <map>
#include <string>
#include <vector>

namespace orvessa::integration {

struct ProcessResult {
  int exit_code = -1;  // 128 + signal number when the process was killed by a signal
  std::string out;
  std::string err;
};

// Runs `program` with `args` and waits for it, with the caller's environment plus
// `environment` (which overrides). A run longer than `timeout_ms` is killed, so that a hung
// player fails its test instead of the whole suite.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::map<std::string, std::string>& environment = {},
                         int timeout_ms = 120000);

}  // namespace orvessa::integration
