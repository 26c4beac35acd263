#pragma once

#include <functional>

#include "script/decoded_line.h"
#include "script/statements.h"

namespace orvessa::script {

struct Runtime;

// One numbered command as it runs: the line, the window the script runs for and its thread.
struct CommandCall {
  Runtime& runtime;
  ScriptTarget target;
  const DecodedLine& line;
  int thread_tag;
};

using CoreCommand = void (*)(const CommandCall& call);
// What a host registers: it may carry the host's own state.
using HostCommand = std::function<void(const CommandCall& call)>;

}  // namespace orvessa::script
