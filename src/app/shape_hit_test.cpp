/*
 * Tests a point against a shape's figure by passing the geometry helpers either the polygon's
 * points or the box from (0,0) to (width,height).
 */
#include "app/shape_hit_test.h"

#include <vector>

#include "objects/kelovarin_shape.h"
#include "text/hit_geometry.h"

namespace orvessa::app {

bool ShapeHitTest(const objects::TKeloVarinShape& shape, QPoint point) {
  const text::Point corner{shape.width(), shape.height()};
  switch (shape.Shape()) {
    case objects::TShapeType::stPolygon: {
      std::vector<text::Point> points;
      points.reserve(shape.Style().points.size());
      // The polygon's points are copied from QPoint to text::Point on each call and used as they
      // stand, in the shape's own coordinates.
      for (const QPoint& p : shape.Style().points) points.push_back({p.x(), p.y()});
      return text::PointInPolygon(points, point.x(), point.y());
    }
    case objects::TShapeType::stCircle:
      return text::PointInCircle({0, 0}, corner, point.x(), point.y());
    case objects::TShapeType::stEllipse:
      return text::PointInEllipse({0, 0}, corner, point.x(), point.y());
    // Every type without a case here, lines among them, counts its whole rectangle as a hit.
    default:
      return true;
  }
}

}  // namespace orvessa::app
