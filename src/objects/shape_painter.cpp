#include "objects/shape_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "objects/colors.h"

namespace orvessa::objects {
namespace {

using text::BrushStyle;
using text::PenStyle;

// The legacy interface's dash lengths for one-pixel pens.
QList<qreal> DashPattern(PenStyle style) {
  switch (style) {
    case PenStyle::Dot:
      return {3, 3};
    case PenStyle::Dash:
      return {18, 6};
    case PenStyle::DashDot:
      return {9, 6, 3, 6};
    case PenStyle::DashDotDot:
      return {9, 3, 3, 3, 3, 3};
    default:
      return {};
  }
}

QPen MakePen(const ShapeStyle& style, PenStyle pen_style) {
  if (pen_style == PenStyle::Clear) return QPen(Qt::NoPen);
  // Width 0 is a one-pixel pen, as in the legacy interface.
  QPen pen(ColorFromRgbValue(style.pen_color), std::max(style.pen_width, 1));
  if (style.pen_width > 1) {
    // Wide legacy pens are always solid, with round ends and joins, whatever their style.
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
  } else if (pen_style != PenStyle::Solid) {
    pen.setDashPattern(DashPattern(pen_style));
  }
  return pen;
}

Qt::BrushStyle QtBrushStyle(BrushStyle style) {
  switch (style) {
    case BrushStyle::Clear:
      return Qt::NoBrush;
    case BrushStyle::Solid:
      return Qt::SolidPattern;
    case BrushStyle::Horizontal:
      return Qt::HorPattern;
    case BrushStyle::Vertical:
      return Qt::VerPattern;
    case BrushStyle::Cross:
      return Qt::CrossPattern;
    case BrushStyle::DiagonalCross:
      return Qt::DiagCrossPattern;
    case BrushStyle::ForwardDiagonal:
      return Qt::FDiagPattern;
    case BrushStyle::BackwardDiagonal:
      return Qt::BDiagPattern;
  }
  return Qt::NoBrush;
}

// The pen and brush styles may differ from the shape's own: a hot spot overrides them.
void SetUpPainter(QPainter& painter, const ShapeStyle& style, PenStyle pen_style,
                  BrushStyle brush_style) {
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(MakePen(style, pen_style));
  const QColor brush_color = ColorFromRgbValue(style.brush_color);
  painter.setBrush(QBrush(brush_color, QtBrushStyle(brush_style)));
  // Under a solid brush the gaps of a dashed outline take the brush colour; otherwise they
  // stay transparent, like hatch gaps. Solid pens keep the transparent mode, because Qt's
  // opaque mode draws ellipses one pixel smaller.
  const bool dashed = style.pen_width <= 1 && pen_style != PenStyle::Solid;
  if (dashed && brush_style == BrushStyle::Solid) {
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(brush_color);
  } else {
    painter.setBackgroundMode(Qt::TransparentMode);
  }
  if (style.pen_mode == PenMode::Not) {
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
  }
}

void DrawBezier(QPainter& painter, const std::vector<QPoint>& points) {
  const std::vector<QPoint> padded = PaddedBezierPoints(points);
  QPainterPath path(padded.front());
  for (std::size_t i = 1; i + 2 < padded.size(); i += 3) {
    path.cubicTo(padded[i], padded[i + 1], padded[i + 2]);
  }
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(path);
}

void DrawBoxShape(QPainter& painter, TShapeType shape, int pen_width, QSize size) {
  const QRect frame = ShapeFrame(shape, pen_width, size);
  if (frame.isEmpty()) return;
  // The path runs through the frame's edge pixels, so it is one pixel smaller than the frame.
  const QRectF path(frame.x(), frame.y(), frame.width() - 1, frame.height() - 1);
  switch (shape) {
    case TShapeType::stRoundRect:
    case TShapeType::stRoundSquare: {
      const qreal corner_radius = (std::min(frame.width(), frame.height()) / 4) / 2.0;
      painter.drawRoundedRect(path, corner_radius, corner_radius);
      break;
    }
    case TShapeType::stEllipse:
    case TShapeType::stCircle:
      painter.drawEllipse(path);
      break;
    default:
      painter.drawRect(path);
      break;
  }
}

}  // namespace

QRect ShapeFrame(TShapeType shape, int pen_width, QSize size) {
  int x = pen_width / 2;
  int y = pen_width / 2;
  int w = pen_width == 0 ? size.width() : size.width() - pen_width + 1;
  int h = pen_width == 0 ? size.height() : size.height() - pen_width + 1;
  if (shape == TShapeType::stSquare || shape == TShapeType::stRoundSquare ||
      shape == TShapeType::stCircle) {
    const int side = std::min(w, h);
    x += (w - side) / 2;
    y += (h - side) / 2;
    w = h = side;
  }
  return QRect(x, y, w, h);
}

std::vector<QPoint> PaddedBezierPoints(const std::vector<QPoint>& points) {
  std::vector<QPoint> padded = points;
  while (!padded.empty() && (padded.size() - 1) % 3 != 0) padded.push_back(padded.back());
  return padded;
}

void PaintShape(QPainter& painter, ShapeStyle& style, QSize size) {
  if (style.shape == TShapeType::stPolyHotSpot) {
    style.brush_style = BrushStyle::Clear;
    style.pen_mode = PenMode::Not;
    style.pen_style = PenStyle::Dash;
  }
  painter.save();
  if (style.shape == TShapeType::stHotSpot) {
    // Only the canvas changes here, and a clear pen becomes dashed too.
    SetUpPainter(painter, style, PenStyle::Dash, BrushStyle::Clear);
  } else {
    SetUpPainter(painter, style, style.pen_style, style.brush_style);
  }
  const int right = size.width() - 1;
  const int bottom = size.height() - 1;
  const auto& points = style.points;
  const int count = static_cast<int>(points.size());
  switch (style.shape) {
    case TShapeType::stLine:
      painter.drawLine(style.reverse ? QLine(right, 0, 0, bottom) : QLine(0, 0, right, bottom));
      break;
    case TShapeType::stPolygon:
    case TShapeType::stPolyHotSpot:
      if (count > 0) painter.drawPolygon(points.data(), count);
      break;
    case TShapeType::stPolyline:
      if (count > 0) painter.drawPolyline(points.data(), count);
      break;
    case TShapeType::stPolyBezier:
      if (count > 0) DrawBezier(painter, points);
      break;
    default:
      DrawBoxShape(painter, style.shape, style.pen_width, size);
      break;
  }
  painter.restore();
}

}  // namespace orvessa::objects
