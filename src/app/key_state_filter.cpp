#include "app/key_state_filter.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "app/virtual_keys.h"

namespace orvessa::app {
namespace {

// Modifier keys also stand for their generic codes, which scripts ask for.
void RecordModifiers(KeyStateTable& table, Qt::KeyboardModifiers modifiers) {
  const std::pair<Qt::KeyboardModifier, int> kModifiers[] = {
      {Qt::ShiftModifier, 0x10}, {Qt::ControlModifier, 0x11}, {Qt::AltModifier, 0x12}};
  for (const auto& [modifier, code] : kModifiers) {
    if (modifiers.testFlag(modifier)) {
      table.Press(code);
    } else {
      table.Release(code);
    }
  }
}

}  // namespace

KeyStateFilter::KeyStateFilter(KeyStateTable& table) : table_(table) {}

bool KeyStateFilter::eventFilter(QObject* watched, QEvent* event) {
  // While the player has no focus it sees no releases.
  if (event->type() == QEvent::ApplicationDeactivate) table_.ReleaseAll();
  // Each input event reaches the filter once per receiver on its way down; the window sees it
  // first, and only that delivery counts.
  if (!watched->isWindowType()) return false;
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      const auto* key = static_cast<QKeyEvent*>(event);
      const int code = VirtualKeyFromQtKey(key->key(), key->modifiers());
      if (event->type() == QEvent::KeyPress) {
        table_.Press(code);
      } else if (!key->isAutoRepeat()) {
        table_.Release(code);
      }
      if (key->key() != Qt::Key_Shift && key->key() != Qt::Key_Control &&
          key->key() != Qt::Key_Alt) {
        RecordModifiers(table_, key->modifiers());
      }
      break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      table_.Press(VirtualKeyFromMouseButton(static_cast<QMouseEvent*>(event)->button()));
      break;
    case QEvent::MouseButtonRelease:
      table_.Release(VirtualKeyFromMouseButton(static_cast<QMouseEvent*>(event)->button()));
      break;
    default:
      break;
  }
  return false;
}

}  // namespace orvessa::app
