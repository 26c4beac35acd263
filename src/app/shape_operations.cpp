/*
 * Maps script operation codes onto a shape's pen, brush, figure type or line geometry. Each pen or
 * brush change reads the current style and passes all its other parts back unchanged through
 * SetPen or SetBrush, so one operation alters one property. A known code returns true even when
 * its argument is rejected or the shape ignores it. Only an unknown code returns false, so the
 * caller can try another set of operations.
 */
#include "app/shape_operations.h"

#include <algorithm>
#include <cstdlib>

#include "objects/kelovarin_shape.h"
#include "script/object_command.h"
#include "text/code_tables.h"
#include "text/colors.h"

namespace orvessa::app {
namespace {

enum Code {
  kSetColor = 15,
  kSetBorder = 34,
  kSetFillStyle = 43,
  kSetLineColor = 44,
  kSetFillColor = 45,
  kSetInvertMode = 47,
  kSetRoundCorners = 48,
  kSetLineEnds = 70,
};

// Operand 1 is text, read as a hex RGB colour.
int ColorArgument(const script::ObjectOperation& operation) {
  return static_cast<int>(text::HexRGBToColor(operation.Text(1)));
}

// Each of the three pen helpers replaces one pen property and keeps the other three from the
// current style, since SetPen takes all four at once.
void SetPenStyle(objects::TKeloVarinShape& shape, text::PenStyle pen_style) {
  const objects::ShapeStyle& style = shape.Style();
  shape.SetPen(style.pen_color, style.pen_width, pen_style, style.pen_mode);
}

void SetPenColor(objects::TKeloVarinShape& shape, int color) {
  const objects::ShapeStyle& style = shape.Style();
  shape.SetPen(color, style.pen_width, style.pen_style, style.pen_mode);
}

void SetPenMode(objects::TKeloVarinShape& shape, objects::PenMode mode) {
  const objects::ShapeStyle& style = shape.Style();
  shape.SetPen(style.pen_color, style.pen_width, style.pen_style, mode);
}

// A line (and only a line) runs between the two points, given in page coordinates.
void SetLineEnds(objects::TKeloVarinShape& shape, int x1, int y1, int x2, int y2) {
  // On any other shape the code is still reported as handled.
  if (shape.Shape() != objects::TShapeType::stLine) return;
  // Only a line falling to the right draws the frame's main diagonal; horizontal and vertical
  // lines count as reversed.
  const bool falling = (x2 > x1 && y2 > y1) || (x2 < x1 && y2 < y1);
  // Example: ends (10,40) and (30,20). x rises while y falls, so the line is reversed and its
  // frame is (10,20) with size 20x20.
  shape.SetReverse(!falling);
  shape.setGeometry(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
}

}  // namespace

bool ApplyShapeOperation(objects::TKeloVarinShape& shape,
                         const script::ObjectOperation& operation) {
  switch (operation.Code()) {
    // Both codes set the brush colour and keep the brush style.
    case kSetColor:
    case kSetFillColor:
      shape.SetBrush(ColorArgument(operation), shape.Style().brush_style);
      return true;
    case kSetFillStyle:
      // A fill-style number with no brush style leaves the brush unchanged.
      if (auto brush = text::BrushStyleFromCode(operation.Number(1))) {
        shape.SetBrush(shape.Style().brush_color, *brush);
      }
      return true;
    case kSetBorder:
      if (auto pen = text::PenStyleFromCode(operation.Number(1))) SetPenStyle(shape, *pen);
      return true;
    case kSetLineColor:
      SetPenColor(shape, ColorArgument(operation));
      return true;
    case kSetInvertMode:
      SetPenMode(shape, operation.Flag(1) ? objects::PenMode::Not : objects::PenMode::Copy);
      return true;
    case kSetRoundCorners:
      // Sets the figure type whatever the shape was, so a false flag turns even an ellipse into a
      // rectangle.
      shape.SetShape(operation.Flag(1) ? objects::TShapeType::stRoundRect
                                       : objects::TShapeType::stRectangle);
      return true;
    case kSetLineEnds: {
      // Operands 1 to 4 are x1, y1, x2 and y2, in page coordinates.
      const int x1 = operation.Number(1);
      const int y1 = operation.Number(2);
      const int x2 = operation.Number(3);
      SetLineEnds(shape, x1, y1, x2, operation.Number(4));
      return true;
    }
    default:
      return false;
  }
}

}  // namespace orvessa::app
