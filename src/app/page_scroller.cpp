/*
 * Scrolls a page's content by moving its child widgets, with two scroll bars laid out by
 * LayOutScrollBars. An event filter on the page and on each child widget watches resizes, added or
 * removed children, and content that moves, resizes, shows or hides. These changes lay out at once
 * or start a zero-interval timer, so a burst of changes ends in one Relayout. Relayout sets the
 * bars from the content's extent and scrolls once to their values. ScrollTo shifts content by the
 * change in offset, setting scrolling_ so those moves start no layout.
 */
#include "app/page_scroller.h"

#include <QChildEvent>
#include <QEvent>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>
#include <algorithm>

#include "app/scroll_bar_layout.h"
#include "app/transition_overlay.h"

namespace orvessa::app {
namespace {

// Pixels moved by one arrow step on either bar.
constexpr int kLineStep = 8;

}  // namespace

PageScroller::PageScroller(QWidget& page)
    : QObject(&page),
      page_(page),
      horizontal_(new QScrollBar(Qt::Horizontal, &page)),
      vertical_(new QScrollBar(Qt::Vertical, &page)) {
  for (QScrollBar* bar : {horizontal_, vertical_}) {
    bar->hide();
    bar->setSingleStep(kLineStep);
    connect(bar, &QScrollBar::valueChanged, this,
            [this] { ScrollTo(QPoint(horizontal_->value(), vertical_->value())); });
  }
  // Many objects change at once while a page is built or a script runs: one layout afterwards.
  relayout_.setSingleShot(true);
  relayout_.setInterval(0);
  relayout_.callOnTimeout(this, [this] { Relayout(); });
  page_.installEventFilter(this);
  for (QObject* child : page_.children()) {
    // Children that exist now are watched here; later ones are picked up through ChildAdded.
    if (child->isWidgetType()) child->installEventFilter(this);
  }
}

void PageScroller::SetHorizontalOn(bool on) {
  horizontal_on_ = on;
  Relayout();
}

void PageScroller::SetVerticalOn(bool on) {
  vertical_on_ = on;
  Relayout();
}

QScrollBar* PageScroller::ShownHorizontalBar() const {
  return horizontal_->isHidden() ? nullptr : horizontal_;
}

QScrollBar* PageScroller::ShownVerticalBar() const {
  return vertical_->isHidden() ? nullptr : vertical_;
}

bool PageScroller::IsContent(const QObject& child) const {
  if (!child.isWidgetType() || &child == horizontal_ || &child == vertical_) return false;
  const auto& widget = static_cast<const QWidget&>(child);
  // Windows and transition overlays never scroll and never count toward the extent.
  return !widget.isWindow() && dynamic_cast<const TransitionOverlay*>(&child) == nullptr;
}

QPoint PageScroller::ContentExtent() const {
  QPoint extent;
  for (const QObject* child : page_.children()) {
    if (!IsContent(*child)) continue;
    const auto* widget = static_cast<const QWidget*>(child);
    if (widget->isHidden()) continue;
    // Adding offset_ back gives page coordinates: a child at y 20 on a page scrolled by 100
    // reaches down to 120 plus its height.
    const QRect on_page = widget->geometry().translated(offset_);
    extent.setX(std::max(extent.x(), on_page.x() + on_page.width()));
    extent.setY(std::max(extent.y(), on_page.y() + on_page.height()));
  }
  return extent;
}

void PageScroller::Relayout() {
  // A layout still pending on the timer is dropped, since this one covers it.
  relayout_.stop();
  const int thickness = page_.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, vertical_);
  const ScrollBarLayout layout =
      LayOutScrollBars(page_.size(), ContentExtent(), horizontal_on_, vertical_on_, thickness);
  const QSize viewport = layout.viewport;
  // The ranges are set with the signals held back, so that the page scrolls once, below.
  const QSignalBlocker hold_horizontal(horizontal_);
  const QSignalBlocker hold_vertical(vertical_);
  horizontal_->setRange(0, layout.maximum.x());
  horizontal_->setPageStep(std::max(viewport.width(), 1));
  horizontal_->setGeometry(0, viewport.height(), viewport.width(), thickness);
  horizontal_->setVisible(layout.horizontal_shown);
  vertical_->setRange(0, layout.maximum.y());
  vertical_->setPageStep(std::max(viewport.height(), 1));
  vertical_->setGeometry(viewport.width(), 0, thickness, viewport.height());
  vertical_->setVisible(layout.vertical_shown);
  // Values clamped by the new ranges take effect here, because with signals held the valueChanged
  // slot did not run.
  ScrollTo(QPoint(horizontal_->value(), vertical_->value()));
  KeepBarsOnTop();
}

void PageScroller::ScrollTo(QPoint offset) {
  const QPoint shift = offset_ - offset;
  // shift is the old offset minus the new one, so scrolling down from 0 to 30 moves every content
  // child up by 30.
  if (shift.isNull()) return;
  offset_ = offset;
  scrolling_ = true;
  for (QObject* child : page_.children()) {
    if (IsContent(*child)) {
      auto* widget = static_cast<QWidget*>(child);
      widget->move(widget->pos() + shift);
    }
  }
  scrolling_ = false;
}

void PageScroller::KeepBarsOnTop() {
  horizontal_->raise();
  vertical_->raise();
  // A transition playing covers everything, the bars too.
  for (QObject* child : page_.children()) {
    if (auto* overlay = dynamic_cast<TransitionOverlay*>(child)) overlay->raise();
  }
}

bool PageScroller::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &page_) {
    if (event->type() == QEvent::Resize) {
      Relayout();
    } else if (event->type() == QEvent::ChildAdded) {
      QObject* child = static_cast<QChildEvent*>(event)->child();
      if (child->isWidgetType()) child->installEventFilter(this);
      // A new child lies over its older siblings, the bars too.
      KeepBarsOnTop();
      relayout_.start();
    } else if (event->type() == QEvent::ChildRemoved) {
      relayout_.start();
    }
    // The filter only observes: every event still reaches the page.
    return false;
  }
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
      // Moves made by ScrollTo itself are skipped; otherwise every scroll would start a new
      // layout.
      if (!scrolling_ && IsContent(*watched)) relayout_.start();
      break;
    case QEvent::ZOrderChange:
      if (IsContent(*watched)) KeepBarsOnTop();
      break;
    default:
      break;
  }
  return false;
}

}  // namespace orvessa::app
