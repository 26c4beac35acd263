#pragma once

class QObject;

namespace orvessa::script {
class ObjectOperation;
}

namespace orvessa::app {
struct ObjectOperationContext;
}

// Plug-in panes: data to and from their library, its actions, and resizing. A pane without a
// library, or a library without the export, makes each of them do nothing.
namespace orvessa::app::operations {

void SendToPlugin(QObject& object, const script::ObjectOperation& operation,
                  const ObjectOperationContext& context);
void CallPlugin(QObject& object, const script::ObjectOperation& operation,
                const ObjectOperationContext& context);
void ReadFromPlugin(QObject& object, const script::ObjectOperation& operation,
                    const ObjectOperationContext& context);
// Resizes the pane, then the library lays out its content for the new size.
void ResizePlugin(QObject& object, const script::ObjectOperation& operation,
                  const ObjectOperationContext& context);

}  // namespace orvessa::app::operations
