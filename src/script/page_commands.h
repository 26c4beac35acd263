#pragma once

#include "script/command_call.h"

namespace orvessa::script {

// Commands 11 to 15, the page changes: first, last, next and previous page, and the page named
// by the first argument. Each switches the last-window flag on, even when no page changes.
void GoFirstPage(const CommandCall& call);
void GoLastPage(const CommandCall& call);
void GoNextPage(const CommandCall& call);
void GoPreviousPage(const CommandCall& call);
void GoToPage(const CommandCall& call);

}  // namespace orvessa::script
