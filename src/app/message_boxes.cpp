#include "app/message_boxes.h"

#include <QMessageBox>

namespace orvessa::app {
namespace {

// Player texts break lines with CR LF or a lone CR; both show as one line break.
std::string WithLineFeeds(const std::string& text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      result += text[i];
    } else if (i + 1 >= text.size() || text[i + 1] != '\n') {
      result += '\n';
    }
  }
  return result;
}

}  // namespace

void MessageBoxes::Show(MessageIcon icon, const std::string& caption, const std::string& text) {
  if (offscreen_) {
    err_ << WithLineFeeds(text) << '\n';
    err_.flush();
    return;
  }
  QMessageBox box(icon == MessageIcon::kWarning ? QMessageBox::Warning : QMessageBox::Critical,
                  QString::fromStdString(caption), QString::fromStdString(WithLineFeeds(text)),
                  QMessageBox::Ok);
  box.exec();
}

}  // namespace orvessa::app
