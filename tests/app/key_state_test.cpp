/*
 * Checks the table that tracks which virtual keys are down and toggled, and the mapping of Qt keys
 * and mouse buttons to virtual key codes.
 */
#include "app/key_state.h"

#include <gtest/gtest.h>

#include "app/virtual_keys.h"

namespace orvessa::app {
namespace {

TEST(KeyState, PressesToggleOnceAndReleasesKeepTheToggle) {
  KeyStateTable keys;
  const int kA = 0x41;
  EXPECT_EQ(keys.State(kA), 0);
  keys.Press(kA);
  keys.Press(kA);  // auto-repeat
  EXPECT_TRUE(keys.IsDown(kA));
  // The first press sets both the down part and the toggle, giving -32767; the auto-repeat press
  // adds no second toggle.
  EXPECT_EQ(keys.State(kA), -32767);
  keys.Release(kA);
  EXPECT_FALSE(keys.IsDown(kA));
  // Releasing clears only the down part, leaving the toggle as 1.
  EXPECT_EQ(keys.State(kA), 1);
  keys.Press(kA);
  // A new press flips the toggle back off, so only the down value -32768 remains.
  EXPECT_EQ(keys.State(kA), -32768);
  keys.ReleaseAll();
  EXPECT_EQ(keys.State(kA), 0);
  // Codes 0, -1 and 256 are ignored by Press.
  for (const int outside : {0, -1, 256}) {
    keys.Press(outside);
    EXPECT_FALSE(keys.IsDown(outside));
  }
}

TEST(KeyState, QtKeysAsVirtualKeys) {
  struct Case {
    int qt_key;
    Qt::KeyboardModifiers modifiers;
    int virtual_key;
  } cases[] = {
      {Qt::Key_A, {}, 0x41},
      {Qt::Key_Z, Qt::ShiftModifier, 0x5A},
      {Qt::Key_5, {}, 0x35},
      {Qt::Key_5, Qt::KeypadModifier, 0x65},
      {Qt::Key_F1, {}, 0x70},
      {Qt::Key_F12, {}, 0x7B},
      {Qt::Key_Return, {}, 0x0D},
      {Qt::Key_Enter, Qt::KeypadModifier, 0x0D},
      {Qt::Key_Escape, {}, 0x1B},
      {Qt::Key_Left, {}, 0x25},
      {Qt::Key_Print, {}, 0x2C},
      {Qt::Key_Minus, {}, 0xBD},
      {Qt::Key_Minus, Qt::KeypadModifier, 0x6D},
      {Qt::Key_Eacute, {}, 0},
  };
  // The keypad modifier picks the keypad codes for digits and minus, and a key with no virtual
  // key, such as Eacute, maps to 0.
  for (const Case& c : cases) {
    EXPECT_EQ(VirtualKeyFromQtKey(c.qt_key, c.modifiers), c.virtual_key) << c.qt_key;
  }
  EXPECT_EQ(VirtualKeyFromMouseButton(Qt::RightButton), kVkRightButton);
  EXPECT_EQ(VirtualKeyFromMouseButton(Qt::BackButton), 0);
}

}  // namespace
}  // namespace orvessa::app
