/*
 * Follows the mouse from widget to widget through enter and leave events and reports the long hint
 * under it. The callback is called only when that text changes.
 */
#include "app/hint_tracker.h"

#include <QEvent>
#include <QWidget>

#include "services/codepage.h"

namespace orvessa::app {
namespace {

std::string LongHintUnder(const QWidget& widget) {
  // Climbs to parent widgets until a hint is found, stopping after the window itself.
  for (const QWidget* shown = &widget; shown;
       shown = shown->isWindow() ? nullptr : shown->parentWidget()) {
    const QString hint = shown->toolTip();
    if (hint.isEmpty()) continue;
    // The hint keeps everything after its first "|": "Save|Saves the page" gives "Saves the page",
    // and a hint without "|" is used whole.
    const QString long_hint = hint.contains('|') ? hint.section('|', 1) : hint;
    return services::Utf8ToCp1256(long_hint.toStdString());
  }
  return {};
}

}  // namespace

HintTracker::HintTracker(std::function<void(const std::string& hint)> on_change)
    : on_change_(std::move(on_change)) {}

bool HintTracker::eventFilter(QObject* watched, QEvent* event) {
  if (!watched->isWidgetType()) return false;
  const auto* widget = static_cast<QWidget*>(watched);
  if (event->type() == QEvent::Enter) {
    Change(LongHintUnder(*widget));
  } else if (event->type() == QEvent::Leave) {
    // Qt tells a parent nothing when the mouse comes back to it from a child.
    Change(widget->isWindow() ? std::string() : LongHintUnder(*widget->parentWidget()));
  }
  return false;
}

void HintTracker::Change(std::string hint) {
  // Repeats are dropped, so the callback sees each change once; since hint_ starts empty, an empty
  // hint at the start is never reported.
  if (hint == hint_) return;
  hint_ = std::move(hint);
  on_change_(hint_);
}

}  // namespace orvessa::app
