/*
 * Makes typing in the player's edit boxes follow a layout a script chose. Each key press is mapped
 * back to a physical key of a US keyboard, then to the character that key gives under the chosen
 * layout. The key is found by its X11 key code on xcb platforms, and otherwise by the character
 * the desktop produced. Select installs a single application-wide filter, which replaces the
 * desktop's character with the mapped one before the edit sees the press.
 */
#include "app/keyboard_layout.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <array>
#include <cstdint>

#include "objects/page_object.h"

namespace orvessa::app {
namespace {

// One key of the US keyboard: its X11 key code (evdev) and what it types, without and with
// Shift, under each layout.
struct Key {
  // Compared with QKeyEvent::nativeScanCode on xcb platforms.
  std::uint32_t x11_code;
  char16_t english;
  char16_t english_shifted;
  char16_t persian;
  char16_t persian_shifted;
};

// The standard Persian layout: letters on the keys of their sounds where it could, the
// Persian digits on the number row, diacritics under Shift.
constexpr std::array<Key, 47> kKeys = {{
    {49, u'`', u'~', u'\u200D', u'\u00F7'},
    {10, u'1', u'!', u'\u06F1', u'!'},
    {11, u'2', u'@', u'\u06F2', u'\u066C'},
    {12, u'3', u'#', u'\u06F3', u'\u066B'},
    {13, u'4', u'$', u'\u06F4', u'\uFDFC'},
    {14, u'5', u'%', u'\u06F5', u'\u066A'},
    {15, u'6', u'^', u'\u06F6', u'\u00D7'},
    {16, u'7', u'&', u'\u06F7', u'\u060C'},
    {17, u'8', u'*', u'\u06F8', u'*'},
    {18, u'9', u'(', u'\u06F9', u')'},
    {19, u'0', u')', u'\u06F0', u'('},
    {20, u'-', u'_', u'-', u'\u0640'},
    {21, u'=', u'+', u'=', u'+'},
    {24, u'q', u'Q', u'\u0636', u'\u0652'},
    {25, u'w', u'W', u'\u0635', u'\u064C'},
    {26, u'e', u'E', u'\u062B', u'\u064D'},
    {27, u'r', u'R', u'\u0642', u'\u064B'},
    {28, u't', u'T', u'\u0641', u'\u064F'},
    {29, u'y', u'Y', u'\u063A', u'\u0650'},
    {30, u'u', u'U', u'\u0639', u'\u064E'},
    {31, u'i', u'I', u'\u0647', u'\u0651'},
    {32, u'o', u'O', u'\u062E', u']'},
    {33, u'p', u'P', u'\u062D', u'['},
    {34, u'[', u'{', u'\u062C', u'}'},
    {35, u']', u'}', u'\u0686', u'{'},
    {51, u'\\', u'|', u'\\', u'|'},
    {38, u'a', u'A', u'\u0634', u'\u0624'},
    {39, u's', u'S', u'\u0633', u'\u0626'},
    {40, u'd', u'D', u'\u06CC', u'\u064A'},
    {41, u'f', u'F', u'\u0628', u'\u0625'},
    {42, u'g', u'G', u'\u0644', u'\u0623'},
    {43, u'h', u'H', u'\u0627', u'\u0622'},
    {44, u'j', u'J', u'\u062A', u'\u0629'},
    {45, u'k', u'K', u'\u0646', u'\u00BB'},
    {46, u'l', u'L', u'\u0645', u'\u00AB'},
    {47, u';', u':', u'\u06A9', u':'},
    {48, u'\'', u'"', u'\u06AF', u'\u061B'},
    {52, u'z', u'Z', u'\u0638', u'\u0643'},
    {53, u'x', u'X', u'\u0637', u'\u0653'},
    {54, u'c', u'C', u'\u0632', u'\u0698'},
    {55, u'v', u'V', u'\u0631', u'\u0670'},
    {56, u'b', u'B', u'\u0630', u'\u200C'},
    {57, u'n', u'N', u'\u062F', u'\u0654'},
    {58, u'm', u'M', u'\u067E', u'\u0621'},
    {59, u',', u'<', u'\u0648', u'>'},
    {60, u'.', u'>', u'.', u'<'},
    {61, u'/', u'?', u'/', u'\u061F'},
}};

// A key that was found, and whether its shifted column applies.
struct KeyPress {
  const Key* key;
  bool shifted;
};

std::optional<KeyPress> ByX11Code(const QKeyEvent& event) {
  // Only the X11 platforms report their key codes here.
  if (!QGuiApplication::platformName().startsWith("xcb")) return std::nullopt;
  for (const Key& key : kKeys) {
    if (key.x11_code == event.nativeScanCode()) {
      // Shift comes from the modifiers, not from the character typed.
      return KeyPress{&key, event.modifiers().testFlag(Qt::ShiftModifier)};
    }
  }
  return std::nullopt;
}

// The first match wins, so that a character on two keys of the Persian layout (the
// brackets) is read as the US keyboard has it.
std::optional<KeyPress> ByCharacter(const QKeyEvent& event) {
  // Only a single UTF-16 unit can match a table column; an empty or longer text finds no key.
  if (event.text().size() != 1) return std::nullopt;
  const char16_t typed = event.text().front().unicode();
  // Every US column is searched before any Persian one, and the column that matched decides
  // whether the press counts as shifted.
  for (const Key& key : kKeys) {
    if (typed == key.english) return KeyPress{&key, false};
    if (typed == key.english_shifted) return KeyPress{&key, true};
  }
  for (const Key& key : kKeys) {
    if (typed == key.persian) return KeyPress{&key, false};
    if (typed == key.persian_shifted) return KeyPress{&key, true};
  }
  return std::nullopt;
}

bool IsShortcut(const QKeyEvent& event) {
  // Shift alone is not a shortcut, so shifted characters are still mapped.
  return (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
}

}  // namespace

std::optional<TypingLayout> TypingLayoutFromCode(std::string_view hex_code) {
  std::string_view digits = hex_code;
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  if (digits == "409") return TypingLayout::kEnglish;
  if (digits == "429") return TypingLayout::kPersian;
  return std::nullopt;
}

std::optional<QString> TypedUnder(TypingLayout layout, const QKeyEvent& event) {
  // An empty text, one whose first character is not printable, and shortcuts are left to the
  // edit's usual handling.
  if (event.text().isEmpty() || !event.text().front().isPrint() || IsShortcut(event)) {
    return std::nullopt;
  }
  std::optional<KeyPress> press = ByX11Code(event);
  // The character is used only when the key code gives nothing, as on platforms other than X11 or
  // for keys outside the table.
  if (!press) press = ByCharacter(event);
  if (!press) return std::nullopt;
  const Key& key = *press->key;
  // The press keeps its key and its Shift state and takes the character of the chosen layout, so a
  // shifted press gives that key's shifted character in the chosen layout.
  const char16_t typed = layout == TypingLayout::kPersian
                             ? (press->shifted ? key.persian_shifted : key.persian)
                             : (press->shifted ? key.english_shifted : key.english);
  return QString(QChar(typed));
}

void KeyboardLayout::Select(TypingLayout layout) {
  layout_ = layout;
  // The filter is installed once; later calls only change the layout.
  if (installed_) return;
  QCoreApplication::instance()->installEventFilter(this);
  installed_ = true;
}

bool KeyboardLayout::eventFilter(QObject* watched, QEvent* event) {
  // Until Select has been called, and for anything but a key press on an edit object, the event
  // goes through untouched.
  if (!layout_ || event->type() != QEvent::KeyPress ||
      !objects::IsKind(*watched, objects::ObjectKind::kEdit)) {
    return false;
  }
  // The cast takes every object of kind kEdit to be a QLineEdit.
  auto* edit = static_cast<QLineEdit*>(watched);
  if (edit->isReadOnly()) return false;
  const auto& key_event = *static_cast<QKeyEvent*>(event);
  const std::optional<QString> typed = TypedUnder(*layout_, key_event);
  // When the mapped character equals what the desktop typed, the edit inserts it by its own
  // handling.
  if (!typed || *typed == key_event.text()) return false;
  // QLineEdit::insert replaces any selection, and returning true consumes the press, so the edit
  // does not also insert the desktop's character.
  edit->insert(*typed);
  return true;
}

}  // namespace orvessa::app
