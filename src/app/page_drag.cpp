/*
 * Tracks a window drag through Press, Move and Release, keeping the grab point between calls.
 */
#include "app/page_drag.h"

#include <cstdlib>

namespace orvessa::app {

void PageDrag::Press(QPoint client, bool allowed) {
  if (!allowed) return;
  pressed_ = true;
  moved_ = false;
  grab_ = client;
}

std::optional<QPoint> PageDrag::Move(QPoint cursor, QPoint page_origin, QPoint client) {
  if (!pressed_) return std::nullopt;
  if (!moved_) {
    // The comparison is made on screen. With the page at (100,100), the grab at (10,10) and the
    // cursor at (105,115), the cursor is 5 across and 5 down, which is still no drag.
    const QPoint grab_on_screen = page_origin + grab_;
    const int across = std::abs(cursor.x() - grab_on_screen.x());
    const int down = std::abs(cursor.y() - grab_on_screen.y());
    if (across <= 5 && down < 6) return std::nullopt;
    moved_ = true;
    // The grab point is taken again where the drag starts, so the window does not jump by the
    // distance of the threshold.
    grab_ = client;
  }
  return cursor - grab_;
}

void PageDrag::Release() {
  pressed_ = false;
  moved_ = false;
}

}  // namespace orvessa::app
