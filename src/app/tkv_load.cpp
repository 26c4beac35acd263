/*
 * Builds a fixed-size splash window with a label and a progress bar, centres it on the primary
 * screen, and repaints it on demand so that it stays current while loading keeps the event loop
 * busy.
 */
#include "app/tkv_load.h"

#include <QApplication>
#include <QScreen>

namespace orvessa::app {

TKVLoad::TKVLoad()
    : QWidget(nullptr,
              Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      label_(this),
      progress_(this) {
  setObjectName("KVLoad");
  setWindowTitle("Intializing");
  setFixedSize(270, 38);
  label_.setText("Loading...");
  label_.setGeometry(7, 4, 254, 15);
  progress_.setGeometry(7, 20, 257, 13);
  progress_.setTextVisible(false);
  progress_.setRange(0, 100);
  progress_.setValue(0);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    // Centred in the screen's geometry: a 1920x1080 screen at 0,0 puts the 270x38 window at
    // 825,521.
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  }
}

void TKVLoad::ShowNow() {
  show();
  repaint();
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TKVLoad::SetProgress(int maximum, int position) {
  progress_.setRange(0, maximum);
  progress_.setValue(position);
  if (isVisible()) progress_.repaint();
}

}  // namespace orvessa::app
