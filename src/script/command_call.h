#pragma once

#include <functional>

#include "script/decoded_line.h"
#include "script/function_call.h"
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

// The command's arguments, each evaluated when asked for.
inline FunctionCall Arguments(const CommandCall& call) {
  return FunctionCall(call.runtime, call.line.value);
}

using CoreCommand = void (*)(const CommandCall& call);
// What a host registers: it may carry the host's own state.
using HostCommand = std::function<void(const CommandCall& call)>;

}  // namespace orvessa::script
