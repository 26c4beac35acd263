#pragma once

#include <QObject>
#include <functional>
#include <string>

namespace orvessa::app {

// The application hint: the long part (after a "|") of the hint of the control under the mouse,
// or of its nearest parent that has one; empty outside every window. Each change is reported
// in Windows-1256.
class HintTracker : public QObject {
 public:
  explicit HintTracker(std::function<void(const std::string& hint)> on_change);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Change(std::string hint);

  std::function<void(const std::string&)> on_change_;
  std::string hint_;
};

}  // namespace orvessa::app
