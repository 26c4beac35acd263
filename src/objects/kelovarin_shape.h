#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "objects/shape_painter.h"

namespace orvessa::objects {

// A drawn shape: rectangle, ellipse, line, polygon, polyline, Bezier curve or hot spot, painted
// from its pen, brush, type, reverse flag and point list. It fills nothing around its figure.
class TKeloVarinShape : public QWidget {
 public:
  explicit TKeloVarinShape(QWidget* parent = nullptr);

  TShapeType Shape() const { return style_.shape; }
  void SetShape(TShapeType shape);
  bool Reverse() const { return style_.reverse; }
  void SetReverse(bool reverse);
  void SetPen(int color, int width, text::PenStyle style, PenMode mode);
  void SetBrush(int color, text::BrushStyle style);
  // Vertices of polygons, polylines and Bezier curves in the shape's own coordinates.
  void SetPoints(std::vector<QPoint> points);
  const ShapeStyle& Style() const { return style_; }

  bool LockPosition = false;
  std::string RealHint;
  int RealCursor = 0;
  bool RealVisible = false;
  bool RealEnabled = false;
  int RealLeft = 0;
  int RealTop = 0;
  std::string RealName;
  int Tag = 0;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ShapeStyle style_;
};

}  // namespace orvessa::objects
