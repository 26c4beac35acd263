#pragma once

class QObject;
class QWidget;

namespace orvessa::objects {
class TKVTimer;
class TKVVideo;
}  // namespace orvessa::objects
namespace orvessa::script {
class ObjectOperation;
}

namespace orvessa::app {
struct ObjectOperationContext;
}

namespace orvessa::app::operations {

// Operations every object takes: destroying, stacking, enabling, showing, repainting, reading
// order, moving, sizing, cursor, hint and page. Those on a widget leave other objects alone.
void DestroyObject(QObject& object, const script::ObjectOperation& operation,
                   const ObjectOperationContext& context);
void MoveToPage(QObject& object, const script::ObjectOperation& operation,
                const ObjectOperationContext& context);
void SetCursor(QObject& object, const script::ObjectOperation& operation,
               const ObjectOperationContext& context);
void BringToFront(QWidget& widget, const script::ObjectOperation& operation);
void SendToBack(QWidget& widget, const script::ObjectOperation& operation);
void SetEnabled(QWidget& widget, const script::ObjectOperation& operation);
void SetVisible(QWidget& widget, const script::ObjectOperation& operation);
void RefreshObject(QWidget& widget, const script::ObjectOperation& operation);
void SetRightToLeft(QWidget& widget, const script::ObjectOperation& operation);
void MoveObject(QWidget& widget, const script::ObjectOperation& operation);
void ResizeObject(QWidget& widget, const script::ObjectOperation& operation);
void SetHint(QWidget& widget, const script::ObjectOperation& operation);

// A timer switches, and counts afresh, only on a change.
void SetTimerEnabled(objects::TKVTimer& timer, const script::ObjectOperation& operation);
// The video's still picture goes along.
void MoveVideoAndStill(objects::TKVVideo& video, const script::ObjectOperation& operation);

}  // namespace orvessa::app::operations
