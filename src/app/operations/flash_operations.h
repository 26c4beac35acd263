/*
 * Declares the flash pane operations with the same signature as the operation table's rows, so the
 * table names them directly rather than through an adapter.
 */
#pragma once

// Forward declarations suffice because every parameter is a reference.
class QObject;

namespace orvessa::script {
class ObjectOperation;
}

namespace orvessa::app {
struct ObjectOperationContext;
}

// Flash panes: the movie's settings, playback, frame and variables. Each changes the pane's
// property and tells its runtime, when the pane has one.
namespace orvessa::app::operations {

void PlayFlash(QObject& object, const script::ObjectOperation& operation,
               const ObjectOperationContext& context);
void StopFlash(QObject& object, const script::ObjectOperation& operation,
               const ObjectOperationContext& context);
// Argument 1 is the movie path, expanded by the context's parse_path when it has one.
void LoadFlashMovie(QObject& object, const script::ObjectOperation& operation,
                    const ObjectOperationContext& context);
void SetFlashLoop(QObject& object, const script::ObjectOperation& operation,
                  const ObjectOperationContext& context);
void SetFlashMenu(QObject& object, const script::ObjectOperation& operation,
                  const ObjectOperationContext& context);
void SetFlashQuality(QObject& object, const script::ObjectOperation& operation,
                     const ObjectOperationContext& context);
void SetFlashScaleMode(QObject& object, const script::ObjectOperation& operation,
                       const ObjectOperationContext& context);
void SetFlashFrame(QObject& object, const script::ObjectOperation& operation,
                   const ObjectOperationContext& context);
// Argument 1 names the movie's variable and argument 2 gives its value.
void SetFlashVariable(QObject& object, const script::ObjectOperation& operation,
                      const ObjectOperationContext& context);

}  // namespace orvessa::app::operations
