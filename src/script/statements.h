#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvessa::script {

struct Runtime;

// The window on whose behalf commands act; page commands of the player use it.
// The headless front end passes page 1.
struct ScriptTarget {
  int page = 1;
};

struct Tifclause {
  std::vector<std::string> Clauses;  // 1-based as in the scripts: entry 0 holds nothing
  bool AllRequired = false;
};

void DoActions(Runtime& runtime, ScriptTarget target, std::string_view text, int thread_tag);
// Runs a script that another thread received (the network's) on the main thread for the main
// window, while the calling thread waits; its errors come back to the caller.
void DoUnthreadActions(Runtime& runtime, std::string_view text);
int TestConditions(Runtime& runtime, const Tifclause& condition);
int TestClause(Runtime& runtime, const Tifclause& condition, int index);

}  // namespace orvessa::script
