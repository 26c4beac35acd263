#pragma once

#include <QColor>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <string>

#include "app/close_state.h"
#include "app/page_drag.h"
#include "app/page_scroller.h"
#include "app/transition_overlay.h"
#include "objects/background_filters.h"

namespace orvessa::app {

class TKVForm;

// What a page window reports to the player. Show and hide notices come only for the player's
// own showing and hiding, not for the window system minimising and restoring.
class PageWindowEvents {
 public:
  virtual ~PageWindowEvents() = default;
  virtual void PageShown(TKVForm& form) = 0;
  // The first turn of the event loop after a showing: the page's show script.
  virtual void PageShowTick(TKVForm& form) = 0;
  virtual void PageResized(TKVForm& form) = 0;
  // False refuses the closing.
  virtual bool PageClosing(TKVForm& form) = 0;
  virtual void PageHidden(TKVForm& form) = 0;
  virtual void PageWheel(TKVForm& form, bool up) = 0;
  virtual void PageMinimizedChanged(TKVForm& form, bool minimized) = 0;
};

// The four scripts of a page.
struct PageScripts {
  std::string ShowScript;
  std::string CloseScript;
  std::string ResizeScript;
  std::string WheelScript;
};

// How the page's background is painted: the page colour, the picture filtered by its options
// and drawn in their style, and the frame line over both. The picture is kept as it was loaded
// so that a change of the filters starts again from it.
struct PageBackground {
  QColor page_color = Qt::white;
  QImage original;
  objects::BackgroundOptions options;
  bool border_line = false;
};

// A page window: a top-level window named after its page number, carrying the page's scripts
// and close state; its objects are its children.
class TKVForm : public QWidget {
 public:
  TKVForm(int page_number, PageWindowEvents& events);

  int PageNumber() const { return page_number_; }
  PageScripts& Scripts() { return scripts_; }
  CloseState& PageCloseState() { return close_state_; }

  const PageBackground& Background() const { return background_; }
  // Filters the picture again only when the picture or its filters changed.
  void SetBackground(PageBackground background);
  // The picture as painted: the original with its filters applied.
  const QImage& FilteredBackground() const { return filtered_picture_; }
  // The page's transition, played whenever the player shows the page; its show script waits
  // for the end.
  void SetTransition(PageTransitionSetup setup) { transition_ = std::move(setup); }
  const PageTransitionSetup& Transition() const { return transition_; }
  // The transition of this showing, for a page that picks one at random.
  void ChooseTransition(objects::PageTransition transition) { transition_.transition = transition; }
  // The look of the page this one replaces: the coming transition starts from it. Without it
  // the transition starts from the bare page colour.
  void SetOutgoingImage(QImage image) { outgoing_image_ = std::move(image); }
  bool TransitionPlaying() const { return transition_overlay_ != nullptr; }

  // Colour keying: the parts of the page in the key colour are cut out of the window, as the
  // page looks when it is shown, resized, or its background or key changes.
  void SetColorKeying(bool on);
  void SetKeyColor(QColor color);
  bool ColorKeying() const { return color_keying_; }
  QColor KeyColor() const { return key_color_; }

  // The page's screen-capture block (its no-snap switch).
  void SetNoSnap(bool on) { no_snap_ = on; }
  bool NoSnap() const { return no_snap_; }

  // The scroll bars: each shows while it is on and the objects reach past the page's edge.
  void SetHorizontalScrollBar(bool on);
  void SetVerticalScrollBar(bool on);
  // Nothing for a page that never had a scroll bar on.
  const PageScroller* Scroller() const { return scroller_; }
  // The page coordinates of the window's top-left corner: objects keep their page coordinates
  // while the page scrolls.
  QPoint ScrollOffset() const;

  // The client size, kept fixed unless the page is sizeable.
  bool Sizeable() const { return sizeable_; }
  void SetSizeable(bool sizeable);
  void SetClientSize(int width, int height);

  // New window flags for a page on show or not: the window system hides a window whose flags
  // change, so it comes back in its place, with no show or hide notices, when it was visible.
  void SetFrameFlags(Qt::WindowFlags flags);

  // Whole-window translucency: the level (255 opaque) counts only while it is on.
  void SetTranslucent(bool on);
  void SetTranslucencyLevel(std::uint8_t level);
  bool Translucent() const { return translucent_; }
  std::uint8_t TranslucencyLevel() const { return translucency_level_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  const int page_number_;
  PageWindowEvents& events_;
  PageScripts scripts_;
  CloseState close_state_ = CloseState::kNone;
  void ApplyTranslucency();
  // False when the page has no transition to play.
  bool StartTransition();
  void EndTransition();
  void ApplyColorKey();
  PageScroller* ScrollerWhen(bool needed);

  PageBackground background_;
  QImage filtered_picture_;
  PageTransitionSetup transition_;
  QImage outgoing_image_;
  TransitionOverlay* transition_overlay_ = nullptr;
  PageScroller* scroller_ = nullptr;
  bool color_keying_ = false;
  bool shaping_ = false;
  QColor key_color_ = Qt::black;
  bool no_snap_ = false;
  PageDrag drag_;
  bool sizeable_ = true;
  bool closing_ = false;
  bool reframing_ = false;
  bool translucent_ = false;
  std::uint8_t translucency_level_ = 255;
  QTimer show_timer_;
};

}  // namespace orvessa::app
