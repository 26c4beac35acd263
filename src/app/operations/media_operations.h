/*
 * Declares the sound and video operations with the operation table's row signature; those that use
 * the context take media playback and path expansion from it, and the rest ignore it.
 */
#pragma once

class QObject;

namespace orvessa::script {
class ObjectOperation;
}

namespace orvessa::app {
struct ObjectOperationContext;
}

// Sounds and videos: their settings, playback and full screen.
namespace orvessa::app::operations {

// This and the four setters after it cast to a sound without checking; their rows list only
// sounds.
void SetSoundLoop(QObject& object, const script::ObjectOperation& operation,
                  const ObjectOperationContext& context);
void SetSoundVolume(QObject& object, const script::ObjectOperation& operation,
                    const ObjectOperationContext& context);
void SetPlayWithPageStart(QObject& object, const script::ObjectOperation& operation,
                          const ObjectOperationContext& context);
void SetNumberOfLoops(QObject& object, const script::ObjectOperation& operation,
                      const ObjectOperationContext& context);
void SetLoopDelay(QObject& object, const script::ObjectOperation& operation,
                  const ObjectOperationContext& context);
// Play, pause and stop serve sounds and videos alike.
void PlayMedia(QObject& object, const script::ObjectOperation& operation,
               const ObjectOperationContext& context);
void PauseMedia(QObject& object, const script::ObjectOperation& operation,
                const ObjectOperationContext& context);
void StopMedia(QObject& object, const script::ObjectOperation& operation,
               const ObjectOperationContext& context);
void LoadMediaFile(QObject& object, const script::ObjectOperation& operation,
                   const ObjectOperationContext& context);
// Argument 1 is the position in milliseconds to play from.
void SeekAndPlay(QObject& object, const script::ObjectOperation& operation,
                 const ObjectOperationContext& context);
// Argument 1 turns full screen on or off; videos only.
void SetVideoFullScreen(QObject& object, const script::ObjectOperation& operation,
                        const ObjectOperationContext& context);
// Moves the video; its still image takes its place (object operation 7 on a video).
void MoveVideo(QObject& object, const script::ObjectOperation& operation,
               const ObjectOperationContext& context);

}  // namespace orvessa::app::operations
