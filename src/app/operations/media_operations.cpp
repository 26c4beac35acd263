/*
 * Sound and video operations of two sorts. The setters write a TKVSound's fields or volume
 * directly and need no player; playback operations go through WithMedia, which hands the context's
 * MediaPlayback to the step and, when it is null, logs on the media channel and does nothing.
 * Paths are expanded with parse_path before playback sees them, and MoveVideo tells MediaPlayback
 * through a static call that needs no context.
 */
#include "app/operations/media_operations.h"

#include "app/media/media_playback.h"
#include "app/operations/common_operations.h"
#include "app/operations/object_operations.h"
#include "objects/kv_sound.h"
#include "objects/kv_video.h"
#include "script/object_command.h"
#include "services/debug_log.h"

namespace orvessa::app::operations {
namespace {

// The rows' kinds vouch for the casts.
objects::TKVSound& Sound(QObject& object) {
  return static_cast<objects::TKVSound&>(object);
}

// Playback needs the player's media; without it (a bare test page) the operation says so.
template <class Step>
void WithMedia(const ObjectOperationContext& context, Step&& step) {
  if (context.media == nullptr) {
    services::DebugLine(services::DebugChannel::kMedia, "no media playback here");
    return;
  }
  step(*context.media);
}

}  // namespace

void SetSoundLoop(QObject& object, const script::ObjectOperation& operation,
                  const ObjectOperationContext&) {
  // Only the field is written; this call reaches nothing that is already playing.
  Sound(object).Loop = operation.Flag(1);
}

void SetSoundVolume(QObject& object, const script::ObjectOperation& operation,
                    const ObjectOperationContext&) {
  Sound(object).SetVolume(operation.Number(1));
}

void SetPlayWithPageStart(QObject& object, const script::ObjectOperation& operation,
                          const ObjectOperationContext&) {
  Sound(object).PlayWithPageStart = operation.Flag(1);
}

void SetNumberOfLoops(QObject& object, const script::ObjectOperation& operation,
                      const ObjectOperationContext&) {
  // The loop count here and the delay below are stored as the script gives them, unchecked.
  Sound(object).NumberOfLoops = operation.Number(1);
}

void SetLoopDelay(QObject& object, const script::ObjectOperation& operation,
                  const ObjectOperationContext&) {
  Sound(object).DelayBetweenLoops = operation.Number(1);
}

void PlayMedia(QObject& object, const script::ObjectOperation&,
               const ObjectOperationContext& context) {
  // The object goes to playback as a QObject, so one step serves both sounds and videos.
  WithMedia(context, [&](MediaPlayback& media) { media.Play(object); });
}

void PauseMedia(QObject& object, const script::ObjectOperation&,
                const ObjectOperationContext& context) {
  WithMedia(context, [&](MediaPlayback& media) { media.Pause(object); });
}

void StopMedia(QObject& object, const script::ObjectOperation&,
               const ObjectOperationContext& context) {
  WithMedia(context, [&](MediaPlayback& media) { media.Stop(object); });
}

void LoadMediaFile(QObject& object, const script::ObjectOperation& operation,
                   const ObjectOperationContext& context) {
  const std::string text = operation.Text(1);
  // The path is expanded even when there is no media; an empty parse_path leaves the text as it
  // is.
  const std::string path = context.parse_path ? context.parse_path(text) : text;
  WithMedia(context, [&](MediaPlayback& media) { media.Load(object, path); });
}

void SeekAndPlay(QObject& object, const script::ObjectOperation& operation,
                 const ObjectOperationContext& context) {
  // Argument 1 is widened to 64 bits as a position in milliseconds.
  const std::int64_t milliseconds = operation.Number(1);
  WithMedia(context, [&](MediaPlayback& media) { media.SeekAndPlay(object, milliseconds); });
}

void SetVideoFullScreen(QObject& object, const script::ObjectOperation& operation,
                        const ObjectOperationContext& context) {
  const bool on = operation.Flag(1);
  WithMedia(context, [&](MediaPlayback& media) {
    // The cast holds because only the video row reaches this operation.
    media.SetFullScreen(static_cast<objects::TKVVideo&>(object), on);
  });
}

void MoveVideo(QObject& object, const script::ObjectOperation& operation,
               const ObjectOperationContext&) {
  auto& video = static_cast<objects::TKVVideo&>(object);
  MoveVideoAndStill(video, operation);
  // VideoMoved is static, so the move is reported even when the context has no media.
  MediaPlayback::VideoMoved(video);
}

}  // namespace orvessa::app::operations
