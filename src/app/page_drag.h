#pragma once

#include <QPoint>
#include <optional>

namespace orvessa::app {

// Dragging a borderless page by its empty area. A left press arms it when dragging is allowed;
// the drag starts once the cursor is more than 5 pixels across or 6 or more down from the press,
// and from then on the window's top-left follows the cursor, held at the point where the drag
// started.
class PageDrag {
 public:
  // `client`: the press in the page's coordinates.
  void Press(QPoint client, bool allowed);
  // For a move with the button held: the window's new top-left on screen, if it moves.
  // `page_origin` is the page's top-left on screen now.
  std::optional<QPoint> Move(QPoint cursor, QPoint page_origin, QPoint client);
  void Release();
  bool Dragging() const { return pressed_ && moved_; }

 private:
  bool pressed_ = false;
  bool moved_ = false;
  QPoint grab_;
};

}  // namespace orvessa::app
