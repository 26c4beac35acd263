#pragma once

#include <string_view>

#include "script/command_call.h"
#include "script/function_call.h"

namespace orvessa::script {

struct Runtime;

// The operation part of an object command, such as "7(120,#top+4)": its code and its
// arguments, each evaluated only when the operation asks for it.
class ObjectOperation {
 public:
  // Throws ScriptError with the conversion message when the code is not a whole number.
  ObjectOperation(Runtime& runtime, std::string_view text);

  int Code() const { return code_; }
  Runtime& runtime() const { return arguments_.runtime(); }
  // Argument k as written, unevaluated.
  std::string Raw(int k) const { return arguments_.Raw(k); }
  std::string Text(int k) const { return arguments_.Text(k); }
  int Number(int k) const;  // rounded, ties to even
  bool Flag(int k) const { return Number(k) >= 1; }

 private:
  int code_;
  FunctionCall arguments_;
};

// Command 10, written 10(name,page).operation: the operation is handed to the host when the
// page holds an object of that name, and otherwise nothing happens. An empty page name means
// the page on show.
void RunObjectCommand(const CommandCall& call);

}  // namespace orvessa::script
