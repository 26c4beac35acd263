/*
 * Builds a shape object from its container record. A cloned shape component is renamed after the
 * object and gets brush, pen, geometry, point list, cursor and four mouse scripts; it is then
 * stacked as the newest object. The authored shape code picks the drawn shape, and code 8, the
 * polygonal hot spot, also forces a clear pen.
 */
#include <vector>

#include "objects/build_helpers.h"
#include "objects/clone_component.h"
#include "objects/kv_shape.h"
#include "objects/object_builders.h"
#include "objects/stacking.h"
#include "text/code_tables.h"

namespace orvessa::objects {
namespace {

// Shape code of the polygonal hot spot. It is drawn as a polygon like code 4, but with its outline
// turned off.
constexpr int kPolygonHotSpot = 8;

// The authored shape codes 1 to 8; an unknown code keeps the rectangle.
TShapeType ShapeTypeFromCode(int code, bool rounded) {
  switch (code) {
    case 1:
      // The rounded flag is the record's Reverse switch, so code 1 with Reverse set gives a
      // rounded rectangle.
      return rounded ? TShapeType::stRoundRect : TShapeType::stRectangle;
    case 2:
      return TShapeType::stEllipse;
    case 3:
      return TShapeType::stLine;
    case 4:
    case kPolygonHotSpot:
      return TShapeType::stPolygon;
    case 5:
      return TShapeType::stPolyline;
    case 6:
      return TShapeType::stPolyBezier;
    default:
      return TShapeType::stRectangle;
  }
}

}  // namespace

void BuildObject(BuildContext& context, const container::Object& object,
                 const container::ShapeObject& record) {
  CloneComponent(context.window, "tkvshape");
  auto& shape = RenameClone<TKVShape>(context.window, "new_kelovarin_new_shape",
                                      ComponentName("OBJ", object.name));
  shape.setEnabled(record.enabled);
  // Colours are passed as plain ints. An unknown brush or pen style code yields no value and falls
  // back to Solid.
  shape.SetBrush(static_cast<int>(record.fill_color),
                 text::BrushStyleFromCode(record.brush_style).value_or(text::BrushStyle::Solid));
  // A polygonal hot spot is a polygon without outline.
  const text::PenStyle pen_style =
      record.shape == kPolygonHotSpot
          ? text::PenStyle::Clear
          : text::PenStyleFromCode(record.pen_style).value_or(text::PenStyle::Solid);
  // The width is always 1; pen_inverts switches the pen mode from Copy to Not.
  shape.SetPen(static_cast<int>(record.line_color), 1, pen_style,
               record.pen_inverts ? PenMode::Not : PenMode::Copy);
  shape.SetReverse(record.Reverse);
  shape.SetShape(ShapeTypeFromCode(record.shape, record.Reverse));
  // Tag keeps the raw shape code, 8 included, although code 8 draws the same shape as code 4.
  shape.Tag = record.shape;

  SetBounds(shape, record.left, record.top, record.width, record.height);
  // Shown once placed: showing an unplaced object sizes it to its contents first.
  shape.setVisible(record.visible);
  SetHint(shape, object);
  // Points are copied in record order into QPoints and then handed over by move.
  std::vector<QPoint> points;
  points.reserve(record.points.size());
  for (const container::Point& point : record.points) points.emplace_back(point.x, point.y);
  shape.SetPoints(std::move(points));
  shape.RealCursor = record.RealCursor;
  SetCursorCode(shape, record.RealCursor, context.services);
  shape.Scripts.mouse_down = record.evntMDown;
  shape.Scripts.mouse_up = record.evntMUp;
  shape.Scripts.mouse_enter = record.evntMEnter;
  shape.Scripts.mouse_leave = record.evntMLeave;
  StackAsNewest(shape);
}

}  // namespace orvessa::objects
