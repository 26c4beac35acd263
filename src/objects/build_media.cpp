/*
 * Builds timer, sound and video objects. Each clones its template components and names them by the
 * authored name with a kind prefix ("OBJ", "SND", "FIL", "IMG", "TRK"), then copies the record's
 * settings. Sounds and videos bind a hidden, enabled track bar to their media graph. Media that
 * start with the page leave single-shot 1 ms timers on the window: one "TIM" timer per sound, and
 * one shared "VideoTimer" that points at the video remembered last.
 */
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <string>

#include "objects/build_helpers.h"
#include "objects/clone_component.h"
#include "objects/kv_sound.h"
#include "objects/kv_timer.h"
#include "objects/kv_video.h"
#include "objects/media_track_bar.h"
#include "objects/object_builders.h"
#include "objects/page_builder.h"
#include "objects/stacking.h"
#include "objects/video_timer.h"
#include "services/codepage.h"

// Timers, sounds and videos.
namespace orvessa::objects {
namespace {

// The page remembers the video to start with it; a later one takes the place of an earlier.
void RememberAutostartVideo(QWidget& window, TKVVideo& video) {
  auto* timer = dynamic_cast<VideoTimer*>(
      window.findChild<QObject*>("VideoTimer", Qt::FindDirectChildrenOnly));
  if (timer == nullptr) {
    timer = new VideoTimer(&window);
    timer->setObjectName("VideoTimer");
    timer->setInterval(1);
    timer->setSingleShot(true);
  }
  timer->Video = &video;
  // Calling start() on a running timer restarts its 1 ms wait, so the tick comes after the last
  // autostart video is built.
  timer->start();
}

void BindTrackBar(MediaTrackBar& track, MediaGraph& graph) {
  // The track bar is left enabled but hidden; the build never shows it.
  track.FilterGraph = &graph;
  track.setEnabled(true);
  track.setVisible(false);
}

}  // namespace

void BuildObject(BuildContext& context, const container::Object& object,
                 const container::TimerObject& record) {
  CloneComponent(context.window, "tkvtimer");
  auto& timer = RenameClone<TKVTimer>(context.window, "new_kelovarin_new_timer",
                                      ComponentName("OBJ", object.name));
  // SetEnabled comes last, after the interval, loop count and tick script are set.
  timer.SetInterval(record.interval);
  timer.NumberOfLoops = record.NumberOfLoops;
  timer.Scripts.tick = record.evntTimer;
  timer.SetEnabled(record.enabled);
}

void BuildObject(BuildContext& context, const container::Object& object,
                 const container::SoundObject& record) {
  CloneComponent(context.window, "tkvsound");
  const QString name = ComponentName("OBJ", object.name);
  auto& sound = RenameClone<TKVSound>(context.window, "new_kelovarin_new_sound", name);
  // The track bar comes from the same "tkvsound" clone call and is named "SND" plus the authored
  // name.
  auto& track = RenameClone<MediaTrackBar>(context.window, "new_kelovarin_new_track",
                                           ComponentName("SND", object.name));
  sound.Loop = record.Loop;
  sound.PlayWithPageStart = record.PlayWithPageStart;
  sound.SetVolume(record.volume);
  if (record.PlayWithPageStart) {
    // Unlike the other companions, this timer's name keeps the "OBJ".
    auto* autostart = new QTimer(&context.window);
    // The name is "TIM" before the full component name, e.g. "TIMOBJIntro" for an object named
    // Intro; no slot is connected to the timer here.
    autostart->setObjectName("TIM" + name);
    autostart->setInterval(1);
    autostart->setSingleShot(true);
    autostart->start();
  }
  BindTrackBar(track, sound);
  // The loop counter starts at 0 for each sound built.
  sound.LoopCounter = 0;

  sound.DelayBetweenLoops = record.DelayBetweenLoops;
  sound.NumberOfLoops = record.NumberOfLoops;
  sound.FileName = context.services.ParsePathDirect(record.FileName);
  sound.Scripts.playback_started = record.evntStart;
  sound.Scripts.playback_finished = record.evntFinish;
}

void BuildObject(BuildContext& context, const container::Object& object,
                 const container::VideoObject& record) {
  CloneComponent(context.window, "tkvvideo");
  auto& video = RenameClone<TKVVideo>(context.window, "new_kelovarin_new_video",
                                      ComponentName("OBJ", object.name));
  auto& graph = RenameClone<MediaGraph>(context.window, "new_kelovarin_new_graph",
                                        ComponentName("FIL", object.name));
  auto& still = RenameClone<QLabel>(context.window, "new_kelovarin_new_still",
                                    ComponentName("IMG", object.name));
  auto& track = RenameClone<MediaTrackBar>(context.window, "new_kelovarin_new_track",
                                           ComponentName("TRK", object.name));
  graph.SetVolume(record.Volume);
  BindTrackBar(track, graph);
  video.FilterGraph = &graph;
  // The graph holds only a QPointer to the video, so after the video is destroyed it gets nullptr
  // instead of a dangling sink.
  graph.SetVideoSink([video = QPointer<TKVVideo>(&video)]() -> VideoFrames* {
    return video ? &video->Sink() : nullptr;
  });
  video.Loop = record.Loop;
  video.PlayWithPageStart = record.PlayWithPageStart;
  video.Volume = record.Volume;
  // Only a video that starts with its page is shown before it is played.
  video.setVisible(record.visible && record.PlayWithPageStart);
  if (record.PlayWithPageStart) RememberAutostartVideo(context.window, video);

  SetBounds(video, record.left, record.top, record.width, record.height);
  video.DelayBetweenLoops = record.DelayBetweenLoops;
  video.Speed = record.Speed;
  video.Path = context.services.ParsePathDirect(record.Path);
  // The still image covers the video's place with the picture saved for it, if any.
  still.setGeometry(video.geometry());
  const auto still_file =
      context.services.TempFolder() / ("FIL" + services::Cp1256ToUtf8(object.name) + ".bmp");
  // The file is "FIL" + name + ".bmp" in the temporary folder; a missing or unreadable file gives
  // a null pixmap, and the label is shown empty.
  still.setPixmap(QPixmap(QString::fromStdString(still_file.string())));
  still.setVisible(true);
  video.AspectRatio = Qt::IgnoreAspectRatio;
  video.Scripts.playback_started = record.evntStart;
  video.Scripts.playback_finished = record.evntFinish;
  StackAsNewest(video);
  StackAsNewest(still);
}

}  // namespace orvessa::objects
