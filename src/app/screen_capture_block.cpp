/*
 * Watches Print Screen presses and releases as an event filter. While the key is down, a 1 ms
 * timer keeps clearing the clipboard, but only while some top-level TKVForm has NoSnap set.
 */
#include "app/screen_capture_block.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

#include "app/tkv_form.h"

namespace orvessa::app {

ScreenCaptureBlock::ScreenCaptureBlock() {
  // A 1 ms interval clears the clipboard again soon after the key's picture could arrive there.
  while_down_.setInterval(1);
  while_down_.callOnTimeout(this, [this] { Clear(); });
}

bool ScreenCaptureBlock::AnyPageBlocks() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    // Checked on every clear, so a page that stops blocking while the key is held stops the
    // clearing.
    if (const auto* page = dynamic_cast<const TKVForm*>(window); page && page->NoSnap()) {
      return true;
    }
  }
  return false;
}

void ScreenCaptureBlock::Clear() {
  if (AnyPageBlocks()) QApplication::clipboard()->clear();
}

bool ScreenCaptureBlock::eventFilter(QObject*, QEvent* event) {
  // Every path returns false, so key events still reach their targets; the filter only clears the
  // clipboard alongside them.
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
  if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Print) return false;
  Clear();
  if (event->type() == QEvent::KeyPress) {
    while_down_.start();
  } else {
    while_down_.stop();
  }
  return false;
}

}  // namespace orvessa::app
