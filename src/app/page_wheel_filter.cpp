/*
 * Watches wheel events on a page's widgets and runs the notch callback once for each notch. A
 * notch counts as handed on when its window, timestamp and global position all equal the last
 * event's.
 */
#include "app/page_wheel_filter.h"

#include <QWheelEvent>
#include <QWidget>

namespace orvessa::app {

PageWheelFilter::PageWheelFilter(std::function<void(QWidget& window, bool up)> notch)
    : notch_(std::move(notch)) {}

bool PageWheelFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Wheel || !watched->isWidgetType()) return false;
  const auto* wheel = static_cast<const QWheelEvent*>(event);
  auto* widget = static_cast<QWidget*>(watched);
  const bool handed_on = HandedOn(*widget, *wheel);
  // The notch is recorded even when it was handed on or has no vertical turn, so that its later
  // copies keep matching.
  last_window_ = widget->window();
  last_timestamp_ = wheel->timestamp();
  last_position_ = wheel->globalPosition();
  const int delta = wheel->angleDelta().y();
  // A horizontal-only turn (delta 0) calls nothing.
  if (handed_on || delta == 0) return false;

  notch_(*widget->window(), delta > 0);
  // The event is never consumed, so the control still scrolls.
  return false;
}

bool PageWheelFilter::HandedOn(const QWidget& widget, const QWheelEvent& wheel) const {
  // A scroll area also passes the notch on to its scroll bar, a sibling of its viewport.
  return last_window_ == widget.window() && wheel.timestamp() == last_timestamp_ &&
         wheel.globalPosition() == last_position_;
}

}  // namespace orvessa::app
