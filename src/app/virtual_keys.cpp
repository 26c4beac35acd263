/*
 * Maps Qt key codes and mouse buttons to virtual-key codes. Contiguous ranges (digits, letters,
 * function keys) go by offset arithmetic, and the rest go through two lookup tables. The keypad
 * table is tried first, and only when the keypad modifier is set.
 */
#include "app/virtual_keys.h"

#include <array>
#include <utility>

#include "app/key_state.h"

namespace orvessa::app {
namespace {

// Several Qt keys share one code, such as Key_Return and Key_Enter, or Key_Semicolon and
// Key_Colon.
constexpr std::array<std::pair<int, int>, 46> kNamedKeys{{
    {Qt::Key_Backspace, 0x08},   {Qt::Key_Tab, 0x09},        {Qt::Key_Backtab, 0x09},
    {Qt::Key_Clear, 0x0C},       {Qt::Key_Return, 0x0D},     {Qt::Key_Enter, 0x0D},
    {Qt::Key_Shift, 0x10},       {Qt::Key_Control, 0x11},    {Qt::Key_Alt, 0x12},
    {Qt::Key_Pause, 0x13},       {Qt::Key_CapsLock, 0x14},   {Qt::Key_Escape, 0x1B},
    {Qt::Key_Space, 0x20},       {Qt::Key_PageUp, 0x21},     {Qt::Key_PageDown, 0x22},
    {Qt::Key_End, 0x23},         {Qt::Key_Home, 0x24},       {Qt::Key_Left, 0x25},
    {Qt::Key_Up, 0x26},          {Qt::Key_Right, 0x27},      {Qt::Key_Down, 0x28},
    {Qt::Key_Print, 0x2C},       {Qt::Key_Insert, 0x2D},     {Qt::Key_Delete, 0x2E},
    {Qt::Key_Help, 0x2F},        {Qt::Key_Meta, 0x5B},       {Qt::Key_Menu, 0x5D},
    {Qt::Key_NumLock, 0x90},     {Qt::Key_ScrollLock, 0x91}, {Qt::Key_Semicolon, 0xBA},
    {Qt::Key_Colon, 0xBA},       {Qt::Key_Equal, 0xBB},      {Qt::Key_Plus, 0xBB},
    {Qt::Key_Comma, 0xBC},       {Qt::Key_Less, 0xBC},       {Qt::Key_Minus, 0xBD},
    {Qt::Key_Underscore, 0xBD},  {Qt::Key_Period, 0xBE},     {Qt::Key_Greater, 0xBE},
    {Qt::Key_Slash, 0xBF},       {Qt::Key_Question, 0xBF},   {Qt::Key_QuoteLeft, 0xC0},
    {Qt::Key_BracketLeft, 0xDB}, {Qt::Key_Backslash, 0xDC},  {Qt::Key_BracketRight, 0xDD},
    {Qt::Key_Apostrophe, 0xDE},
}};

constexpr std::array<std::pair<int, int>, 6> kKeypadOperators{{
    {Qt::Key_Asterisk, 0x6A},
    {Qt::Key_Plus, 0x6B},
    {Qt::Key_Minus, 0x6D},
    {Qt::Key_Period, 0x6E},
    {Qt::Key_Slash, 0x6F},
    {Qt::Key_Comma, 0x6C},
}};

// A linear scan that returns the first matching code. A result of 0 means not found, which works
// because no table entry has code 0.
int Lookup(const auto& table, int qt_key) {
  for (const auto& [key, code] : table) {
    if (key == qt_key) return code;
  }
  return 0;
}

}  // namespace

int VirtualKeyFromQtKey(int qt_key, Qt::KeyboardModifiers modifiers) {
  const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
  if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9) {
    // Offset from the digit: Key_7 gives 0x37, or 0x67 with the keypad flag.
    return keypad ? 0x60 + (qt_key - Qt::Key_0) : 0x30 + (qt_key - Qt::Key_0);
  }
  if (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) return 0x41 + (qt_key - Qt::Key_A);
  // Letters and function keys ignore the keypad flag: Key_C gives 0x43, and Key_F3 gives 0x72.
  if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F24) return 0x70 + (qt_key - Qt::Key_F1);
  if (keypad) {
    // Keys listed in both tables take the keypad code only here: Key_Plus gives 0x6B with the
    // keypad flag and 0xBB without.
    if (const int code = Lookup(kKeypadOperators, qt_key)) return code;
  }
  return Lookup(kNamedKeys, qt_key);
}

int VirtualKeyFromMouseButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return kVkLeftButton;
    case Qt::RightButton:
      return kVkRightButton;
    case Qt::MiddleButton:
      return kVkMiddleButton;
    // Buttons other than left, right and middle have no code.
    default:
      return 0;
  }
}

}  // namespace orvessa::app
