#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <string_view>

class QKeyEvent;

namespace orvessa::app {

// The typing layouts the player knows, by their hexadecimal language code.
enum class TypingLayout { kEnglish, kPersian };

// "409" English (US), "429" Persian (the standard Persian layout on a US keyboard); leading
// zeros and letter case do not matter. Nothing for another code.
std::optional<TypingLayout> TypingLayoutFromCode(std::string_view hex_code);

// What the key of `event` types under `layout`: the character on the same key of a US
// keyboard, whatever layout the desktop used to make the event. The key is found by its X11
// key code when the platform gives one, otherwise by the character the desktop made (a US or
// a Persian one). Nothing for keys that type no character, shortcuts with Control, Alt or
// Meta, and characters on no known key.
std::optional<QString> TypedUnder(TypingLayout layout, const QKeyEvent& event);

// Typing inside the player's own edit boxes follows the layout a script chose; the desktop's
// layout is never changed. Until a script chooses one, the desktop's layout types. Main thread.
class KeyboardLayout : public QObject {
 public:
  // Follows `layout` from now on.
  void Select(TypingLayout layout);
  std::optional<TypingLayout> Selected() const { return layout_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::optional<TypingLayout> layout_;
  bool installed_ = false;
};

}  // namespace orvessa::app
