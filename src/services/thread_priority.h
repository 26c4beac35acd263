#pragma once

#include <string_view>

#include "text/code_tables.h"

namespace orvessa::services {

// Gives the calling thread the scheduling of `priority`: the idle priority as SCHED_IDLE, the
// others as a nice value of their own (threads on Linux have one each). Raising a priority needs
// a privilege that users rarely have; the thread then keeps what it had. False when the system
// refused.
bool SetCurrentThreadPriority(text::ThreadPriority priority);

// The nice value that `priority` stands for (SCHED_IDLE threads keep 0).
int NiceValueOf(text::ThreadPriority priority);

// The name `top -H` and debuggers show; cut to the system's 15 characters.
void SetCurrentThreadName(std::string_view name);

}  // namespace orvessa::services
