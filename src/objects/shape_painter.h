#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

#include "text/code_tables.h"

class QPainter;

namespace orvessa::objects {

// The numbers are the stored values.
enum class TShapeType {
  stRectangle = 0,
  stSquare = 1,
  stRoundRect = 2,
  stRoundSquare = 3,
  stEllipse = 4,
  stCircle = 5,
  stLine = 6,
  stPolygon = 7,
  stPolyline = 8,
  stPolyBezier = 9,
  stHotSpot = 10,
  stPolyHotSpot = 11,
};

// Not inverts whatever lies under the pen, whatever the pen colour.
enum class PenMode { Copy, Not };

struct ShapeStyle {
  int pen_color = 0x000000;  // red + 256 * green + 65536 * blue
  int pen_width = 1;
  text::PenStyle pen_style = text::PenStyle::Solid;
  PenMode pen_mode = PenMode::Copy;
  int brush_color = 0xFFFFFF;
  text::BrushStyle brush_style = text::BrushStyle::Solid;
  TShapeType shape = TShapeType::stRectangle;
  bool reverse = false;        // lines: the other diagonal
  std::vector<QPoint> points;  // polygons, polylines and Bezier curves, in the shape's coordinates
};

// The frame of the box-like types as (X, Y, W, H): the figure spans X .. X + W - 1 and
// Y .. Y + H - 1, so a one-pixel outline lies on the frame's own edge pixels.
QRect ShapeFrame(TShapeType shape, int pen_width, QSize size);

// The points repeated at the end until every segment after the first point has three.
std::vector<QPoint> PaddedBezierPoints(const std::vector<QPoint>& points);

// Paints the shape into (0, 0) .. size. A polygonal hot spot turns its own style into an
// unfilled, dashed, inverting outline on its first paint and keeps it.
void PaintShape(QPainter& painter, ShapeStyle& style, QSize size);

}  // namespace orvessa::objects
