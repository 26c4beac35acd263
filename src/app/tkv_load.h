#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QWidget>

namespace orvessa::app {

// The loading splash: a small always-on-top tool window centred on the screen, with a label
// and a progress bar that the extraction of embedded files advances.
class TKVLoad : public QWidget {
 public:
  TKVLoad();

  // Shows the splash and paints it at once: loading keeps the event loop busy.
  void ShowNow();
  void SetProgress(int maximum, int position);

 private:
  QLabel label_;
  QProgressBar progress_;
};

}  // namespace orvessa::app
