/*
 * Applies script operations to shapes. Each one reads the shape's current ShapeStyle and writes it
 * back through SetBrush or SetPen with a single part replaced, so the other brush and pen settings
 * stay as they were. Colours come from hex RGB text, and fill and outline styles from numeric
 * codes looked up in the code tables. SetShapeLineEnds also moves and resizes the shape in page
 * coordinates.
 */
#include "app/operations/shape_operations.h"

#include <QRect>
#include <algorithm>
#include <cstdlib>

#include "app/page_coordinates.h"
#include "objects/kelovarin_shape.h"
#include "script/object_command.h"
#include "text/code_tables.h"
#include "text/colors.h"

namespace orvessa::app::operations {
namespace {

int ColorArgument(const script::ObjectOperation& operation) {
  // The colour value converted from the hex text is handed to the brush and pen as an int.
  return static_cast<int>(text::HexRGBToColor(operation.Text(1)));
}

}  // namespace

void SetShapeFillColor(objects::TKeloVarinShape& shape, const script::ObjectOperation& operation) {
  shape.SetBrush(ColorArgument(operation), shape.Style().brush_style);
}

void SetShapeFillStyle(objects::TKeloVarinShape& shape, const script::ObjectOperation& operation) {
  // A code with no matching brush style leaves the shape unchanged and raises no error.
  if (auto brush = text::BrushStyleFromCode(operation.Number(1))) {
    shape.SetBrush(shape.Style().brush_color, *brush);
  }
}

void SetShapeOutlineStyle(objects::TKeloVarinShape& shape,
                          const script::ObjectOperation& operation) {
  const auto pen_style = text::PenStyleFromCode(operation.Number(1));
  if (!pen_style) return;
  const objects::ShapeStyle& style = shape.Style();
  shape.SetPen(style.pen_color, style.pen_width, *pen_style, style.pen_mode);
}

void SetShapeLineColor(objects::TKeloVarinShape& shape, const script::ObjectOperation& operation) {
  const int color = ColorArgument(operation);
  const objects::ShapeStyle& style = shape.Style();
  shape.SetPen(color, style.pen_width, style.pen_style, style.pen_mode);
}

void SetShapeInvertMode(objects::TKeloVarinShape& shape, const script::ObjectOperation& operation) {
  const auto mode = operation.Flag(1) ? objects::PenMode::Not : objects::PenMode::Copy;
  const objects::ShapeStyle& style = shape.Style();
  shape.SetPen(style.pen_color, style.pen_width, style.pen_style, mode);
}

void SetShapeRoundCorners(objects::TKeloVarinShape& shape,
                          const script::ObjectOperation& operation) {
  // Turning round corners off gives stRectangle whatever kind the shape was before.
  shape.SetShape(operation.Flag(1) ? objects::TShapeType::stRoundRect
                                   : objects::TShapeType::stRectangle);
}

void SetShapeLineEnds(objects::TKeloVarinShape& shape, const script::ObjectOperation& operation) {
  const int x1 = operation.Number(1);
  const int y1 = operation.Number(2);
  const int x2 = operation.Number(3);
  const int y2 = operation.Number(4);
  // Any shape that is not a line takes no effect from this operation.
  if (shape.Shape() != objects::TShapeType::stLine) return;
  // Only a line falling to the right draws the frame's main diagonal; horizontal and vertical
  // lines count as reversed.
  const bool falling = (x2 > x1 && y2 > y1) || (x2 < x1 && y2 < y1);
  shape.SetReverse(!falling);
  // The frame is the points' bounding box. For (10,40) to (30,20) it is x 10, y 20, width 20,
  // height 20, and since y falls as x rises the line is drawn reversed.
  SetGeometryOnPage(
      shape, QRect(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)));
}

}  // namespace orvessa::app::operations
