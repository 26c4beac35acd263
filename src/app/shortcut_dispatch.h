#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "script/host.h"

namespace orvessa::app {

// Whether a user function's shortcut, three digits for Shift, Ctrl and Alt ("010" is Ctrl
// alone) followed by a key name, names the modifiers held and the virtual key pressed. A
// shortcut of the three digits alone names no key.
bool ShortcutMatches(std::string_view shortcut, std::string_view modifiers, int virtual_key);

// The keyboard shortcuts of the project's user functions: every key press on a page, unless an
// edit of the main window has the focus, starts each function whose shortcut it matches.
class ShortcutDispatch : public QObject {
 public:
  using Start = std::function<void(const script::UserFunction&)>;
  ShortcutDispatch(const std::vector<script::UserFunction>& functions,
                   std::function<bool()> main_window_edit_focused, Start start);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const std::vector<script::UserFunction>& functions_;
  std::function<bool()> main_window_edit_focused_;
  Start start_;
  // A key press travels up to the parents of its widget; it counts once.
  const QEvent* last_event_ = nullptr;
  std::uint64_t last_timestamp_ = 0;
};

}  // namespace orvessa::app
