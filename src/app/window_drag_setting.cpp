/*
 * One process-wide atomic flag, read and set from any thread without further locking.
 */
#include "app/window_drag_setting.h"

#include <atomic>

namespace orvessa::app {
namespace {

std::atomic<bool> window_drag{false};

}  // namespace

bool WindowDragEnabled() {
  return window_drag.load();
}

void SetWindowDragEnabled(bool enabled) {
  window_drag.store(enabled);
}

}  // namespace orvessa::app
