#pragma once

#include <ostream>
#include <string>

namespace orvessa::app {

enum class MessageIcon { kWarning, kError };

// The player's message boxes. Offscreen nobody could answer them: their text goes to stderr
// and they answer with their default button. Texts and captions are UTF-8.
class MessageBoxes {
 public:
  MessageBoxes(bool offscreen, std::ostream& err) : offscreen_(offscreen), err_(err) {}

  void Show(MessageIcon icon, const std::string& caption, const std::string& text);
  bool Offscreen() const { return offscreen_; }

 private:
  bool offscreen_;
  std::ostream& err_;
};

}  // namespace orvessa::app
