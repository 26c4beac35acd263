#pragma once

namespace orvessa::objects {
class TKeloVarinShape;
}
namespace orvessa::script {
class ObjectOperation;
}

namespace orvessa::app::operations {

// Shapes: outline and fill, round corners and a line's two ends.
void SetShapeFillColor(objects::TKeloVarinShape& shape, const script::ObjectOperation& operation);
void SetShapeFillStyle(objects::TKeloVarinShape& shape, const script::ObjectOperation& operation);
void SetShapeOutlineStyle(objects::TKeloVarinShape& shape,
                          const script::ObjectOperation& operation);
void SetShapeLineColor(objects::TKeloVarinShape& shape, const script::ObjectOperation& operation);
void SetShapeInvertMode(objects::TKeloVarinShape& shape, const script::ObjectOperation& operation);
void SetShapeRoundCorners(objects::TKeloVarinShape& shape,
                          const script::ObjectOperation& operation);
// A line (and only a line) runs between the two points, given in page coordinates.
void SetShapeLineEnds(objects::TKeloVarinShape& shape, const script::ObjectOperation& operation);

}  // namespace orvessa::app::operations
