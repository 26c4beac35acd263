/*
 * Shows the player's and scripts' message boxes with QMessageBox, or prints their text to the
 * error stream when nobody can answer. Ask decodes the platform style flags into icon, buttons and
 * default, then maps Qt's clicked button back to a script answer. Wait keeps each running box on a
 * stack so that StopWaiting can reject them all.
 */
#include "app/message_boxes.h"

#include <QMessageBox>

namespace orvessa::app {
namespace {

using script::BoxAnswer;
using script::BoxIcon;
using script::MessageBoxStyle;

// Player texts break lines with CR LF or a lone CR; both show as one line break.
std::string WithLineFeeds(const std::string& text) {
  std::string result;
  // A CR before LF is dropped and a lone CR, also at the end, becomes LF: "a\r\nb\rc" becomes
  // "a\nb\nc".
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      result += text[i];
    } else if (i + 1 >= text.size() || text[i + 1] != '\n') {
      result += '\n';
    }
  }
  return result;
}

QMessageBox::Icon QtIcon(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::kError:
      return QMessageBox::Critical;
    case BoxIcon::kQuestion:
      return QMessageBox::Question;
    case BoxIcon::kWarning:
      return QMessageBox::Warning;
    case BoxIcon::kInformation:
      return QMessageBox::Information;
    case BoxIcon::kNone:
      break;
  }
  // kNone and any unlisted value show no icon.
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButton QtButton(BoxAnswer answer) {
  switch (answer) {
    case BoxAnswer::kOk:
      return QMessageBox::Ok;
    case BoxAnswer::kCancel:
      return QMessageBox::Cancel;
    case BoxAnswer::kAbort:
      return QMessageBox::Abort;
    case BoxAnswer::kRetry:
      return QMessageBox::Retry;
    case BoxAnswer::kIgnore:
      return QMessageBox::Ignore;
    case BoxAnswer::kYes:
      return QMessageBox::Yes;
    case BoxAnswer::kNo:
      return QMessageBox::No;
  }
  // An unlisted answer maps to no button.
  return QMessageBox::NoButton;
}

}  // namespace

BoxAnswer MessageBoxes::Ask(const std::string& caption, const std::string& text, int style) {
  const MessageBoxStyle decoded = script::DecodeMessageBoxStyle(style);
  // Offscreen or after StopWaiting the box never shows; its default button is the answer.
  if (!Waits()) {
    Print(text);
    return decoded.default_button;
  }
  QMessageBox box(QtIcon(decoded.icon), QString::fromStdString(caption),
                  QString::fromStdString(WithLineFeeds(text)));
  for (BoxAnswer answer : decoded.buttons) box.addButton(QtButton(answer));
  box.setDefaultButton(QtButton(decoded.default_button));
  // exec blocks in a nested event loop until a button is pressed or the box is closed.
  Wait(box);
  // The clicked button is matched back to the answer whose standard button it is.
  for (BoxAnswer answer : decoded.buttons) {
    if (box.clickedButton() == box.button(QtButton(answer))) return answer;
  }
  // Closed without a button: the platform answers Cancel when there is one, else the default.
  for (BoxAnswer answer : decoded.buttons) {
    if (answer == BoxAnswer::kCancel) return answer;
  }
  return decoded.default_button;
}

void MessageBoxes::Show(MessageIcon icon, const std::string& caption, const std::string& text) {
  if (!Waits()) {
    Print(text);
    return;
  }
  QMessageBox box(icon == MessageIcon::kWarning ? QMessageBox::Warning : QMessageBox::Critical,
                  QString::fromStdString(caption), QString::fromStdString(WithLineFeeds(text)),
                  QMessageBox::Ok);
  Wait(box);
}

void MessageBoxes::StopWaiting() {
  waiting_ = false;
  // Each rejection ends one nested exec, and each Wait then pops its own box.
  for (QMessageBox* box : open_) box->reject();
}

void MessageBoxes::Print(const std::string& text) {
  // Flushed at once so the text appears even if the run ends right after.
  err_ << WithLineFeeds(text) << '\n';
  err_.flush();
}

void MessageBoxes::Wait(QMessageBox& box) {
  open_.push_back(&box);
  // exec may run scripts that open another box; pushing and popping around it keeps open_
  // innermost last.
  box.exec();
  open_.pop_back();
}

}  // namespace orvessa::app
