#pragma once

#include <QPoint>

namespace orvessa::objects {
class TKeloVarinShape;
}

namespace orvessa::app {

// Whether a point in the shape's own coordinates lies on its figure: polygons by their points,
// circles and ellipses by their outline, every other type by its whole rectangle.
bool ShapeHitTest(const objects::TKeloVarinShape& shape, QPoint point);

}  // namespace orvessa::app
