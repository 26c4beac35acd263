/*
 * A widget that keeps all its drawing settings in one ShapeStyle and hands that style, with its
 * own size, to PaintShape on each repaint. Each setter changes the style and calls update(), so
 * several setters in a row still give a single later paint.
 */
#include "objects/kelovarin_shape.h"

#include <QPainter>
#include <utility>

namespace orvessa::objects {

// Starts at 65 by 65 pixels until a caller resizes it.
TKeloVarinShape::TKeloVarinShape(QWidget* parent) : QWidget(parent) {
  resize(65, 65);
}

// An unchanged type skips the repaint; the pen, brush and point setters below repaint on every
// call, changed or not.
void TKeloVarinShape::SetShape(TShapeType shape) {
  if (style_.shape == shape) return;
  style_.shape = shape;
  update();
}

void TKeloVarinShape::SetReverse(bool reverse) {
  if (style_.reverse == reverse) return;
  style_.reverse = reverse;
  update();
}

void TKeloVarinShape::SetPen(int color, int width, text::PenStyle style, PenMode mode) {
  style_.pen_color = color;
  style_.pen_width = width;
  style_.pen_style = style;
  style_.pen_mode = mode;
  update();
}

void TKeloVarinShape::SetBrush(int color, text::BrushStyle style) {
  style_.brush_color = color;
  style_.brush_style = style;
  update();
}

// The vector is moved in, so the caller's copy is left empty.
void TKeloVarinShape::SetPoints(std::vector<QPoint> points) {
  style_.points = std::move(points);
  update();
}

void TKeloVarinShape::paintEvent(QPaintEvent* /*event*/) {
  // A shape is drawn only on its page.
  if (parentWidget() == nullptr) return;
  QPainter painter(this);
  PaintShape(painter, style_, size());
}

}  // namespace orvessa::objects
