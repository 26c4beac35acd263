#pragma once

#include <QObject>
#include <QTimer>

namespace orvessa::app {

// While the Print Screen key is down in one of the player's windows and some page blocks screen
// captures, the clipboard is emptied again and again, so that a picture put there by the key
// does not stay. Other programs' captures of the screen are beyond its reach.
class ScreenCaptureBlock : public QObject {
 public:
  ScreenCaptureBlock();

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static bool AnyPageBlocks();
  void Clear();

  QTimer while_down_;
};

}  // namespace orvessa::app
