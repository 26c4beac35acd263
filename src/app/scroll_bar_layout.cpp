/*
 * Decides which scroll bars a page shows by letting each shown bar take its thickness from the
 * visible area. From the settled choice it derives the visible size and each bar's largest scroll
 * position.
 */
#include "app/scroll_bar_layout.h"

#include <algorithm>

namespace orvessa::app {

ScrollBarLayout LayOutScrollBars(QSize client, QPoint extent, bool horizontal_on, bool vertical_on,
                                 int bar_thickness) {
  ScrollBarLayout layout;
  // Two rounds settle it: a bar can bring the other only once.
  for (int round = 0; round < 2; ++round) {
    const int width = client.width() - (layout.vertical_shown ? bar_thickness : 0);
    const int height = client.height() - (layout.horizontal_shown ? bar_thickness : 0);
    // Example: client 100x100, extent (105,95), thickness 10. In round 0 the horizontal bar shows
    // (105 > 100) but the vertical does not (95 < 100). In round 1 the height is 90, so 95 > 90
    // brings the vertical bar. The viewport becomes 90x90 and the maximum (15,5).
    layout.horizontal_shown = horizontal_on && extent.x() > width;
    layout.vertical_shown = vertical_on && extent.y() > height;
  }
  // Clamped at 0, so a client thinner than a bar gives no negative size.
  layout.viewport =
      QSize(std::max(client.width() - (layout.vertical_shown ? bar_thickness : 0), 0),
            std::max(client.height() - (layout.horizontal_shown ? bar_thickness : 0), 0));
  layout.maximum =
      QPoint(layout.horizontal_shown ? std::max(extent.x() - layout.viewport.width(), 0) : 0,
             layout.vertical_shown ? std::max(extent.y() - layout.viewport.height(), 0) : 0);
  return layout;
}

}  // namespace orvessa::app
