/*
 * Applies close and hide requests to a page window's CloseState, setting "_close" to true before
 * the close script runs.
 */
#include "app/close_state.h"

#include "script/values.h"

namespace orvessa::app {
namespace {

constexpr char kCloseVariable[] = "_close";

}  // namespace

bool FormClose(CloseState& state, script::Variables& values,
               const std::function<void()>& run_close_script) {
  if (state != CloseState::kHide) {
    state = CloseState::kClose;
    values.SetBoolVar(kCloseVariable, true);
    run_close_script();
  }
  // The script may have cleared "_close", so the answer is read only after it has run.
  return values.GetBoolVar(kCloseVariable);
}

void FormHide(CloseState& state, script::Variables& values,
              const std::function<void()>& run_close_script) {
  if (state == CloseState::kClose) return;
  state = CloseState::kHide;
  values.SetBoolVar(kCloseVariable, true);
  run_close_script();
}

}  // namespace orvessa::app
