#pragma once

class QObject;

namespace orvessa::script {
class ObjectOperation;
}

namespace orvessa::app {

// Applies an object command's operation to the object by its class; an operation that the
// class does not take does nothing. Runs on the main thread.
void DoObjAction(QObject& object, const script::ObjectOperation& operation);

}  // namespace orvessa::app
