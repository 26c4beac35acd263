#include "app/tkv_form.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>
#include <QWheelEvent>
#include <utility>

#include "app/color_key_shape.h"
#include "app/page_names.h"
#include "app/window_drag_setting.h"
#include "objects/background_painter.h"
#include "objects/shape_painter.h"
#include "services/debug_log.h"

namespace orvessa::app {
namespace {

objects::ShapeStyle FrameLine() {
  objects::ShapeStyle style;
  style.pen_style = text::PenStyle::Solid;
  style.brush_style = text::BrushStyle::Clear;
  return style;
}

}  // namespace

TKVForm::TKVForm(int page_number, PageWindowEvents& events)
    : page_number_(page_number), events_(events) {
  setObjectName(QString::fromStdString(PageWindowName(page_number)));
  setAttribute(Qt::WA_OpaquePaintEvent);
  show_timer_.setSingleShot(true);
  show_timer_.setInterval(0);
  show_timer_.callOnTimeout(this, [this] { events_.PageShowTick(*this); });
}

void TKVForm::SetBackground(PageBackground background) {
  const bool refilter = background.original.cacheKey() != background_.original.cacheKey() ||
                        !objects::SameFilters(background.options, background_.options);
  background_ = std::move(background);
  if (refilter) {
    filtered_picture_ = objects::ApplyBackgroundFilters(background_.original, background_.options);
  }
  update();
  ApplyColorKey();
}

void TKVForm::SetColorKeying(bool on) {
  color_keying_ = on;
  if (on && QGuiApplication::platformName() == "wayland") {
    services::DebugLine(services::DebugChannel::kEvents,
                        "STUB: colour keying of page " + std::to_string(page_number_) +
                            " (the window system shapes no windows)");
  }
  ApplyColorKey();
}

void TKVForm::SetKeyColor(QColor color) {
  key_color_ = color;
  ApplyColorKey();
}

void TKVForm::ApplyColorKey() {
  if (!color_keying_) {
    if (!mask().isEmpty()) clearMask();
    return;
  }
  // A page of no size has nothing to cut; it is shaped when it gets one. The grab first
  // delivers a resize still owed to a page never shown, which comes back here: that one waits.
  if (size().isEmpty() || shaping_) return;
  shaping_ = true;
  const QImage look = grab().toImage();
  shaping_ = false;
  QRegion kept = KeyedRegion(look, key_color_);
  // An empty mask would mean no mask: a page all in the key colour keeps one pixel off itself.
  if (kept.isEmpty()) kept = QRegion(-1, -1, 1, 1);
  setMask(kept);
}

// A page that never scrolls keeps no scroller watching its objects.
PageScroller* TKVForm::ScrollerWhen(bool needed) {
  if (!scroller_ && needed) scroller_ = new PageScroller(*this);
  return scroller_;
}

void TKVForm::SetHorizontalScrollBar(bool on) {
  if (PageScroller* scroller = ScrollerWhen(on)) scroller->SetHorizontalOn(on);
}

void TKVForm::SetVerticalScrollBar(bool on) {
  if (PageScroller* scroller = ScrollerWhen(on)) scroller->SetVerticalOn(on);
}

QPoint TKVForm::ScrollOffset() const {
  return scroller_ ? scroller_->Offset() : QPoint();
}

void TKVForm::SetSizeable(bool sizeable) {
  sizeable_ = sizeable;
  SetClientSize(width(), height());
}

void TKVForm::SetFrameFlags(Qt::WindowFlags flags) {
  if (flags == windowFlags()) return;
  const bool visible = isVisible();
  const QRect place = geometry();
  reframing_ = true;
  setWindowFlags(flags);
  setGeometry(place);
  if (visible) show();
  reframing_ = false;
}

void TKVForm::SetTranslucent(bool on) {
  translucent_ = on;
  ApplyTranslucency();
}

void TKVForm::SetTranslucencyLevel(std::uint8_t level) {
  translucency_level_ = level;
  ApplyTranslucency();
}

void TKVForm::ApplyTranslucency() {
  // An opaque page that was never translucent keeps no opacity setting at all.
  const qreal opacity = translucent_ ? translucency_level_ / 255.0 : 1.0;
  if (opacity != windowOpacity()) setWindowOpacity(opacity);
}

void TKVForm::SetClientSize(int width, int height) {
  if (sizeable_) {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(width, height);
  } else {
    setFixedSize(width, height);
  }
}

void TKVForm::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), background_.page_color);
  if (!filtered_picture_.isNull()) {
    objects::PaintBackground(painter, filtered_picture_, rect(), background_.options.draw_style,
                             background_.options.smooth_stretching);
  }
  if (background_.border_line) {
    objects::ShapeStyle line = FrameLine();
    objects::PaintShape(painter, line, size());
  }
  // The start-up benchmark stops its clock at this line.
  static bool first_paint_reported = false;
  if (!first_paint_reported) {
    first_paint_reported = true;
    services::DebugLine(services::DebugChannel::kEvents, "first paint");
  }
}

void TKVForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (event->spontaneous() || reframing_) return;
  events_.PageShown(*this);
  ApplyColorKey();
  if (!StartTransition()) show_timer_.start();
}

bool TKVForm::StartTransition() {
  QImage outgoing = std::exchange(outgoing_image_, {});
  if (!transition_.Plays() || transition_overlay_ || size().isEmpty()) return false;
  QImage incoming = grab().toImage();
  if (outgoing.isNull()) {
    outgoing = QImage(incoming.size(), QImage::Format_ARGB32_Premultiplied);
    outgoing.fill(background_.page_color);
  }
  transition_overlay_ = new TransitionOverlay(*this, transition_, std::move(outgoing),
                                              std::move(incoming), [this] { EndTransition(); });
  return true;
}

void TKVForm::EndTransition() {
  // The transition benchmark reads this line.
  services::DebugLine(services::DebugChannel::kEvents,
                      "page transition of page " + std::to_string(page_number_) + " ended after " +
                          std::to_string(transition_overlay_->ElapsedMs()) + " ms, " +
                          std::to_string(transition_overlay_->FramesPainted()) + " frames");
  transition_overlay_->deleteLater();
  transition_overlay_ = nullptr;
  show_timer_.start();
}

void TKVForm::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (event->spontaneous() || reframing_) return;
  // A hidden page keeps no picture of itself; the next show paints the store at full size again.
  if (QBackingStore* store = backingStore()) store->resize(QSize(1, 1));
  // A page hidden in its transition never finished appearing: no show script.
  if (transition_overlay_) {
    delete std::exchange(transition_overlay_, nullptr);
  }
  // The hiding that a closing brings is part of the closing, not a hiding of its own.
  if (std::exchange(closing_, false)) return;
  events_.PageHidden(*this);
}

void TKVForm::closeEvent(QCloseEvent* event) {
  if (events_.PageClosing(*this)) {
    closing_ = isVisible();
    event->accept();
  } else {
    event->ignore();
  }
}

void TKVForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ApplyColorKey();
  events_.PageResized(*this);
}

// The page's wheel script runs from the player's wheel filter, which sees the notches its
// controls take too; what reaches the page itself ends here.
void TKVForm::wheelEvent(QWheelEvent* event) {
  event->accept();
}

void TKVForm::mousePressEvent(QMouseEvent* event) {
  drag_.Press(event->position().toPoint(), event->button() == Qt::LeftButton &&
                                               WindowDragEnabled() &&
                                               windowFlags().testFlag(Qt::FramelessWindowHint));
  QWidget::mousePressEvent(event);
}

void TKVForm::mouseMoveEvent(QMouseEvent* event) {
  const bool was_dragging = drag_.Dragging();
  if (const auto place = drag_.Move(event->globalPosition().toPoint(), mapToGlobal(QPoint(0, 0)),
                                    event->position().toPoint())) {
    if (!was_dragging) QGuiApplication::setOverrideCursor(Qt::SizeAllCursor);
    move(*place);
  }
  QWidget::mouseMoveEvent(event);
}

void TKVForm::mouseReleaseEvent(QMouseEvent* event) {
  if (drag_.Dragging()) QGuiApplication::restoreOverrideCursor();
  drag_.Release();
  QWidget::mouseReleaseEvent(event);
}

void TKVForm::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  const auto* change = static_cast<QWindowStateChangeEvent*>(event);
  const bool was_minimized = change->oldState().testFlag(Qt::WindowMinimized);
  if (was_minimized != isMinimized()) events_.PageMinimizedChanged(*this, isMinimized());
}

}  // namespace orvessa::app
