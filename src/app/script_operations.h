#pragma once

class QObject;

namespace orvessa::script {
class ObjectOperation;
}

namespace orvessa::app {

// The operations that replace an object's event scripts (mouse, change and timer scripts) and
// the timer's interval. A script
// argument comes scrambled with the fixed key of script arguments, its line ends as bytes 0x01.
// Returns false for a code the object's class does not take.
bool ApplyScriptOperation(QObject& object, const script::ObjectOperation& operation);

}  // namespace orvessa::app
