#pragma once

#include <QPoint>
#include <QSize>

namespace orvessa::app {

// Which of a page's scroll bars show and how far they reach. A bar that is switched on shows
// only while the page's objects reach past the part of the page that can be seen; each bar
// shown takes its thickness from that part, which may bring the other bar too.
struct ScrollBarLayout {
  bool horizontal_shown = false;
  bool vertical_shown = false;
  // The part of the page that can be seen, in client pixels.
  QSize viewport;
  // The largest scroll position of each bar, 0 for a bar not shown.
  QPoint maximum;
};

// `extent`: the right and bottom edges, in page coordinates, that the objects reach.
ScrollBarLayout LayOutScrollBars(QSize client, QPoint extent, bool horizontal_on, bool vertical_on,
                                 int bar_thickness);

}  // namespace orvessa::app
