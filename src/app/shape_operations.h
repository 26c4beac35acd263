#pragma once

namespace orvessa::objects {
class TKeloVarinShape;
}
namespace orvessa::script {
class ObjectOperation;
}

namespace orvessa::app {

// The operations of shapes: outline and fill, round corners and a line's two ends (a
// shape of another type ignores those). Returns
// false for any other code.
bool ApplyShapeOperation(objects::TKeloVarinShape& shape, const script::ObjectOperation& operation);

}  // namespace orvessa::app
