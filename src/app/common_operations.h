#pragma once

class QObject;

namespace orvessa::script {
class ObjectOperation;
}

namespace orvessa::app {

struct ObjectOperationContext;

// The operations every object kind takes (codes 0 to 11): destroying, stacking, enabling,
// showing, repainting, reading order, moving, sizing, cursor, hint and page. Returns false for
// any other code. An object that is no widget takes only destroying, enabling and the page.
bool ApplyCommonOperation(QObject& object, const script::ObjectOperation& operation,
                          const ObjectOperationContext& context);

}  // namespace orvessa::app
