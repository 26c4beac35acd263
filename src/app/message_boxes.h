#pragma once

#include <ostream>
#include <string>

#include "script/message_box_style.h"

namespace orvessa::app {

enum class MessageIcon { kWarning, kError };

// The player's message boxes. Offscreen nobody could answer them: their text goes to stderr
// and they answer with their default button. Texts and captions are UTF-8.
class MessageBoxes {
 public:
  MessageBoxes(bool offscreen, std::ostream& err) : offscreen_(offscreen), err_(err) {}

  void Show(MessageIcon icon, const std::string& caption, const std::string& text);
  // A script's message box with the platform's style flags; the answer, the default button's
  // when offscreen.
  script::BoxAnswer Ask(const std::string& caption, const std::string& text, int style);
  bool Offscreen() const { return offscreen_; }

 private:
  bool offscreen_;
  std::ostream& err_;
};

}  // namespace orvessa::app
