/*
 * Matches key presses on page windows against the shortcuts of user functions and starts each
 * match through the Start callback. As an event filter it can see one key press again at each
 * parent, so it remembers the last event's address and timestamp and acts on a press once. The
 * modifier digits and virtual key are worked out once per press and compared with every function's
 * shortcut.
 */
#include "app/shortcut_dispatch.h"

#include <QKeyEvent>
#include <QWidget>
#include <string>

#include "app/page_names.h"
#include "app/virtual_keys.h"
#include "text/key_names.h"

namespace orvessa::app {
namespace {

// The length of the Shift, Ctrl and Alt prefix of a shortcut.
constexpr std::size_t kModifierDigits = 3;

std::string ModifierDigits(Qt::KeyboardModifiers modifiers) {
  std::string digits;
  // The digits follow the order Shift, Ctrl, Alt: Ctrl with Alt gives "011".
  for (Qt::KeyboardModifier modifier : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
    digits += modifiers.testFlag(modifier) ? '1' : '0';
  }
  return digits;
}

}  // namespace

bool ShortcutMatches(std::string_view shortcut, std::string_view modifiers, int virtual_key) {
  // A shortcut of three characters or fewer has no key name, and a press that maps to virtual key
  // 0 matches nothing.
  if (shortcut.size() <= kModifierDigits || virtual_key == 0) return false;
  // The rest after the digits goes through KeyCodeFromName and must equal the pressed virtual key.
  return shortcut.substr(0, kModifierDigits) == modifiers &&
         text::KeyCodeFromName(shortcut.substr(kModifierDigits)) == virtual_key;
}

ShortcutDispatch::ShortcutDispatch(const std::vector<script::UserFunction>& functions,
                                   std::function<bool()> main_window_edit_focused, Start start)
    : functions_(functions),
      main_window_edit_focused_(std::move(main_window_edit_focused)),
      start_(std::move(start)) {}

bool ShortcutDispatch::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  // Only the page windows have shortcuts, not message boxes or dialogs.
  const QWidget* window = static_cast<QWidget*>(watched)->window();
  // Returning false passes the event on untouched for windows whose name is not a page window
  // name.
  if (!PageNumberFromWindowName(window->objectName().toStdString())) return false;
  const auto& key = static_cast<const QKeyEvent&>(*event);
  // Both values are checked: the same address with the same timestamp is the same press seen again
  // at a parent.
  if (event == last_event_ && key.timestamp() == last_timestamp_) return false;
  last_event_ = event;
  last_timestamp_ = key.timestamp();
  // The press is recorded before this check, so a press dropped for the focused edit is not looked
  // at again at the parents either.
  if (main_window_edit_focused_()) return false;

  const std::string modifiers = ModifierDigits(key.modifiers());
  const int virtual_key = VirtualKeyFromQtKey(key.key(), key.modifiers());
  bool handled = false;
  // Every matching function runs, in project order.
  for (const script::UserFunction& function : functions_) {
    if (!ShortcutMatches(function.shortcut, modifiers, virtual_key)) continue;
    handled = true;
    start_(function);
  }
  // True consumes the press when at least one function started.
  return handled;
}

}  // namespace orvessa::app
