#pragma once

#include <Qt>

namespace orvessa::app {

// The Windows virtual-key code of a Qt key, 0 when it has none. Keypad digits and operators
// take their keypad codes when `modifiers` holds the keypad flag.
int VirtualKeyFromQtKey(int qt_key, Qt::KeyboardModifiers modifiers);

// The virtual-key code of a mouse button, 0 for the others.
int VirtualKeyFromMouseButton(Qt::MouseButton button);

}  // namespace orvessa::app
