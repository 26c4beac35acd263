#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>

class QScrollBar;
class QWidget;

namespace orvessa::app {

// The scroll bars of a page window. Scrolling moves the page's objects, as the window system
// scrolls a window's children; the offset turns their window positions back into page
// coordinates, so that scripts keep placing objects where the page has them. The bars lie over
// the objects; the range follows the objects as they move, resize, show and hide.
class PageScroller : public QObject {
 public:
  explicit PageScroller(QWidget& page);

  void SetHorizontalOn(bool on);
  void SetVerticalOn(bool on);
  bool HorizontalOn() const { return horizontal_on_; }
  bool VerticalOn() const { return vertical_on_; }
  // The page coordinates of the window's top-left corner.
  QPoint Offset() const { return offset_; }
  // A bar that shows at the moment; nullptr for none.
  QScrollBar* ShownHorizontalBar() const;
  QScrollBar* ShownVerticalBar() const;

  // Lays the bars out anew for the page's size and its objects' places.
  void Relayout();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool IsContent(const QObject& child) const;
  QPoint ContentExtent() const;
  void ScrollTo(QPoint offset);
  void KeepBarsOnTop();

  QWidget& page_;
  QScrollBar* horizontal_;
  QScrollBar* vertical_;
  bool horizontal_on_ = false;
  bool vertical_on_ = false;
  QPoint offset_;
  bool scrolling_ = false;
  QTimer relayout_;
};

}  // namespace orvessa::app
