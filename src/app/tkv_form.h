#pragma once

#include <QColor>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <string>

#include "app/close_state.h"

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

// How the page's background is painted: the page colour, the filtered picture in its drawing
// style, and the frame line over both.
struct PageBackground {
  QColor page_color = Qt::white;
  QImage picture;
  int draw_style = 0;
  bool smooth = false;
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

  void SetBackground(PageBackground background);
  void SetRandomTransition(bool random) { random_transition_ = random; }
  bool RandomTransition() const { return random_transition_; }

  // The client size, kept fixed unless the page is sizeable.
  void SetSizeable(bool sizeable) { sizeable_ = sizeable; }
  void SetClientSize(int width, int height);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  const int page_number_;
  PageWindowEvents& events_;
  PageScripts scripts_;
  CloseState close_state_ = CloseState::kNone;
  PageBackground background_;
  bool random_transition_ = false;
  bool sizeable_ = true;
  bool closing_ = false;
  QTimer show_timer_;
};

}  // namespace orvessa::app
