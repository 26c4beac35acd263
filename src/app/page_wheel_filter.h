#pragma once

#include <QObject>
#include <QPointF>
#include <functional>

class QWheelEvent;
class QWidget;

namespace orvessa::app {

// Every wheel notch over a page window, whichever of its controls is under the cursor: the page's
// wheel script runs first and the control then scrolls as it would. A list box under the cursor
// is repainted too. Each notch counts once, though Qt hands a notch a control ignores on to its
// parents.
class PageWheelFilter : public QObject {
 public:
  // `notch` gets the top-level window of the control and whether the wheel turned up.
  explicit PageWheelFilter(std::function<void(QWidget& window, bool up)> notch);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Whether `wheel` on `widget` is the notch last seen, handed on from one control to another.
  bool HandedOn(const QWidget& widget, const QWheelEvent& wheel) const;

  std::function<void(QWidget& window, bool up)> notch_;
  const QWidget* last_window_ = nullptr;
  quint64 last_timestamp_ = 0;
  QPointF last_position_;  // global
};

}  // namespace orvessa::app
