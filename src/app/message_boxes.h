#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "script/message_box_style.h"

class QMessageBox;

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
  // For a run that ends before anyone answered: the boxes on screen close unanswered, and later
  // boxes only print, as offscreen. Main thread only.
  void StopWaiting();

 private:
  bool Waits() const { return !offscreen_ && waiting_; }
  void Print(const std::string& text);
  void Wait(QMessageBox& box);

  bool offscreen_;
  std::ostream& err_;
  bool waiting_ = true;
  std::vector<QMessageBox*> open_;  // innermost last: a script's box may open over another
};

}  // namespace orvessa::app
