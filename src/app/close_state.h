#pragma once

#include <functional>

namespace orvessa::script {
class Variables;
}

namespace orvessa::app {

// What has happened to a page window: it never returns to kNone.
enum class CloseState { kNone, kHide, kClose };

// A page window is being closed. Unless it was hidden before, the state becomes kClose, "_close"
// is set to true and the page's close script runs (through `run_close_script`). The result is
// "_close" as it now stands: whether the closing goes on; a page hidden before closes on
// whatever "_close" last held, without its script.
bool FormClose(CloseState& state, script::Variables& values,
               const std::function<void()>& run_close_script);

// A page window is being hidden: after a close nothing happens; otherwise the state becomes
// kHide, "_close" is set to true and the close script runs.
void FormHide(CloseState& state, script::Variables& values,
              const std::function<void()>& run_close_script);

}  // namespace orvessa::app
