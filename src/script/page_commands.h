#pragma once

#include <string_view>

namespace orvessa::script {

struct Runtime;

// Commands 11 to 15, the page changes: first, last, next and previous page, and the page named
// by the first argument. Each switches the last-window flag on, even when no page changes.
// Returns false for any other command number.
bool RunPageCommand(Runtime& runtime, int number, std::string_view line);

}  // namespace orvessa::script
