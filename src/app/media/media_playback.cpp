/*
 * Connects the pages' sounds, videos and track bars to the player: start and finish scripts,
 * looping, autostart timers, tracker variables and full screen. Binding stores callbacks
 * (OnClockChanged, OnComplete, OnRunningChanged) on the graphs and connects timers, and these call
 * back into RunScript, SoundEnded and VideoEnded. A sound is its own MediaGraph while a video
 * plays into its FilterGraph, and GraphOf and FileOf hide that difference from the object
 * operations. A rebuild goes Clear, Deactivate, Activate, Render, then Play, and Render maps the
 * Windows path to a host file and rethrows failures as script errors. Full screen holds one video
 * at a time, with an application-wide event filter for Escape.
 */
#include "app/media/media_playback.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <exception>

#include "app/media/full_screen_video.h"
#include "app/media/track_variables.h"
#include "objects/kv_sound.h"
#include "objects/kv_video.h"
#include "objects/media_track_bar.h"
#include "objects/video_timer.h"
#include "script/script_error.h"
#include "services/codepage.h"
#include "services/debug_log.h"
#include "services/dos_paths.h"
#include "text/code_tables.h"

namespace orvessa::app {
namespace {

using objects::MediaGraph, objects::TKVSound, objects::TKVVideo;

// mid(kPrefixLength) drops the prefix, so "FILclip" gives "clip".
constexpr int kPrefixLength = 3;  // "OBJ", "FIL", "SND", "TRK", "TIM"

// The authored name of a component: its name without the three-letter prefix.
std::string AuthoredName(const QObject& component) {
  // The name is converted from UTF-8 to Windows-1256 after the prefix is dropped; a name of three
  // characters or fewer gives an empty string.
  return services::Utf8ToCp1256(component.objectName().mid(kPrefixLength).toStdString());
}

// Looks up a sibling by exact name among the direct children of the component's parent; null when
// there is no parent or no such child.
QObject* OnPage(const QObject& component, const QString& name) {
  QObject* page = component.parent();
  return page == nullptr ? nullptr : page->findChild<QObject*>(name, Qt::FindDirectChildrenOnly);
}

// The video that a graph plays into: "FIL" replaced by "OBJ".
TKVVideo* VideoOfGraph(const MediaGraph& graph) {
  // For a graph named "FILclip" this looks for "OBJclip"; the dynamic_cast gives null if that
  // sibling is not a TKVVideo.
  return dynamic_cast<TKVVideo*>(OnPage(graph, "OBJ" + graph.objectName().mid(kPrefixLength)));
}

// A failing step of a loop's repeat or an autostart is dropped; the presentation goes on.
template <class Step>
void Ignoring(const char* what, Step&& step) {
  // Only std::exception is caught and logged on the media channel; other exception types still
  // propagate to the caller.
  try {
    step();
  } catch (const std::exception& error) {
    services::DebugLine(services::DebugChannel::kMedia, std::string(what) + ": " + error.what());
  }
}

// A one-shot timer on the page that destroys itself after its tick.
void AfterDelay(QWidget& page, const QString& name, int delay_ms, std::function<void()> tick) {
  // Parented to the page, so if the page is destroyed first the timer goes with it and the tick
  // never runs; deleteLater is used because the timer is still emitting its own timeout.
  auto* timer = new QTimer(&page);
  timer->setObjectName(name);
  timer->setSingleShot(true);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, tick = std::move(tick)] {
    tick();
    timer->deleteLater();
  });
  timer->start(delay_ms);
}

}  // namespace

// Keeps references to paths and values, so both must outlive this object.
MediaPlayback::MediaPlayback(const services::DosPaths& paths, script::Variables& values,
                             Hooks hooks)
    : paths_(paths), values_(values), hooks_(std::move(hooks)) {}

MediaPlayback::~MediaPlayback() = default;

void MediaPlayback::BindPage(QWidget& page) {
  // Each direct child gets the same binding that BindObject gives an object made later.
  for (QObject* child : page.children()) BindObject(*child);
  // Sound autostart: "TIM" + the sound's own name; the timer stays, switched off.
  for (QTimer* timer : page.findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly)) {
    // Only timers named "TIMOBJ..." autostart a sound; the sound's name is the timer's minus
    // "TIM", so "TIMOBJsong" starts "OBJsong".
    if (!timer->objectName().startsWith("TIMOBJ")) continue;
    // Errors go to report_error because no script is running to catch them.
    connect(timer, &QTimer::timeout, this, [this, timer] {
      // The sound is looked up at each tick, so a sound removed since binding is skipped.
      QObject* sound = OnPage(*timer, timer->objectName().mid(kPrefixLength));
      if (sound == nullptr) return;
      try {
        RebuildAndPlay(*sound);
      } catch (const std::exception& error) {
        hooks_.report_error(error.what());
      }
    });
  }
  // The page's single "VideoTimer" deletes itself after its first tick, so the video autostarts
  // once; its failures are only logged, unlike a sound's autostart.
  if (auto* timer = dynamic_cast<objects::VideoTimer*>(
          page.findChild<QObject*>("VideoTimer", Qt::FindDirectChildrenOnly))) {
    connect(timer, &QTimer::timeout, this, [this, timer] {
      if (timer->Video) Ignoring("autostart video", [&] { RebuildAndPlay(*timer->Video); });
      timer->deleteLater();
    });
  }
}

// Sounds and videos mark the page as having media; track bars do not, and a video without a
// FilterGraph gets no callbacks.
void MediaPlayback::BindObject(QObject& object) {
  if (auto* sound = dynamic_cast<TKVSound*>(&object)) {
    has_media_ = true;
    BindSound(*sound);
  } else if (auto* track = dynamic_cast<objects::MediaTrackBar*>(&object)) {
    BindTracker(*track);
  } else if (auto* video = dynamic_cast<TKVVideo*>(&object)) {
    has_media_ = true;
    if (video->FilterGraph) BindVideoGraph(*video->FilterGraph);
  }
}

void MediaPlayback::PrepareBackEndSoon() {
  // A zero-delay single shot runs once the current event has been handled; clearing the flag makes
  // later calls do nothing until another sound or video is bound.
  if (has_media_) QTimer::singleShot(0, this, &MediaGraph::PrepareBackEnd);
  has_media_ = false;
}

// Each direct child sound with PlayWithPageStart is rebuilt from its file; the first exception
// leaves the remaining sounds unstarted.
void MediaPlayback::RestartPageSounds(QWidget& page) {
  for (QObject* child : page.children()) {
    auto* sound = dynamic_cast<TKVSound*>(child);
    if (sound != nullptr && sound->PlayWithPageStart) RebuildAndPlay(*sound);
  }
}

void MediaPlayback::BindSound(TKVSound& sound) {
  // The scripts are read when the callback fires, so a script changed after binding still runs.
  sound.OnClockChanged = [this, &sound] { RunScript(sound.Scripts.playback_started); };
  sound.OnComplete = [this, &sound] { SoundEnded(sound); };
}

void MediaPlayback::BindVideoGraph(MediaGraph& graph) {
  // The video is found by name at each call, so a graph whose video is gone runs no script.
  graph.OnClockChanged = [this, &graph] {
    if (TKVVideo* video = VideoOfGraph(graph)) RunScript(video->Scripts.playback_started);
  };
  graph.OnComplete = [this, &graph] {
    if (TKVVideo* video = VideoOfGraph(graph)) VideoEnded(*video);
  };
}

void MediaPlayback::BindTracker(objects::MediaTrackBar& track) {
  MediaGraph* graph = track.FilterGraph;
  if (graph == nullptr) return;
  // The ticker runs only while the graph runs, so the tracker's variables change only during
  // playback.
  graph->OnRunningChanged = [&track](bool running) {
    if (running) {
      track.Ticker.start();
    } else {
      track.Ticker.stop();
    }
  };
  // Each tick publishes the position and duration under the tracker's authored name; FilterGraph
  // is checked again since it may have been removed.
  connect(&track.Ticker, &QTimer::timeout, this, [this, &track] {
    if (!track.FilterGraph) return;
    SetTrackVariables(values_, AuthoredName(track), track.FilterGraph->PositionMs(),
                      track.FilterGraph->DurationMs());
  });
}

// A TKVSound is itself the graph; a video's FilterGraph may be null.
MediaGraph* MediaPlayback::GraphOf(QObject& object) {
  if (auto* sound = dynamic_cast<TKVSound*>(&object)) return sound;
  if (auto* video = dynamic_cast<TKVVideo*>(&object)) return video->FilterGraph;
  return nullptr;
}

// Other objects give an empty path.
std::string MediaPlayback::FileOf(QObject& object) {
  if (auto* sound = dynamic_cast<TKVSound*>(&object)) return sound->FileName;
  if (auto* video = dynamic_cast<TKVVideo*>(&object)) return video->Path;
  return {};
}

// Any std::exception from path mapping, and MediaError from rendering, become ScriptError so a
// script's error handling sees them; other rendering exceptions pass unchanged.
void MediaPlayback::Render(MediaGraph& graph, const std::string& windows_path) {
  std::filesystem::path file;
  try {
    file = paths_.ToHost(windows_path);
  } catch (const std::exception& error) {
    throw script::ScriptError(error.what());
  }
  try {
    graph.RenderFile(file, windows_path);
  } catch (const objects::MediaError& error) {
    throw script::ScriptError(error.what());
  }
}

// A failed Render throws after Activate, leaving the graph active but empty and not playing.
void MediaPlayback::RebuildAndPlay(QObject& object) {
  MediaGraph* graph = GraphOf(object);
  if (graph == nullptr) return;
  graph->Clear();
  graph->Deactivate();
  graph->Activate();
  Render(*graph, FileOf(object));
  graph->Play();
}

// A stopped or never-initialised graph is rebuilt from its file; a paused or playing one just
// continues.
void MediaPlayback::Play(QObject& object) {
  MediaGraph* graph = GraphOf(object);
  if (graph == nullptr) return;
  const MediaGraph::State state = graph->GetState();
  if (state == MediaGraph::State::kStopped || state == MediaGraph::State::kUninitialised) {
    RebuildAndPlay(object);
  } else {
    graph->Play();
  }
}

void MediaPlayback::Pause(QObject& object) {
  if (MediaGraph* graph = GraphOf(object)) graph->Pause();
}

// A stopped sound keeps its file, and Play then rebuilds it; a video also releases its graph,
// blanks its frame and is hidden.
void MediaPlayback::Stop(QObject& object) {
  MediaGraph* graph = GraphOf(object);
  if (graph == nullptr) return;
  graph->Stop();
  if (auto* video = dynamic_cast<TKVVideo*>(&object)) {
    graph->Clear();
    graph->Deactivate();
    video->ClearFrame();
    video->hide();
  }
}

// Errors while clearing are logged so the new file still renders; the path is stored before
// Render, so a failed render still leaves it recorded. Nothing plays.
void MediaPlayback::Load(QObject& object, std::string_view windows_path) {
  MediaGraph* graph = GraphOf(object);
  if (graph == nullptr) return;
  Ignoring("clearing before a load", [&] {
    graph->Clear();
    graph->Deactivate();
    graph->Activate();
  });
  if (auto* sound = dynamic_cast<TKVSound*>(&object)) sound->FileName = windows_path;
  if (auto* video = dynamic_cast<TKVVideo*>(&object)) video->Path = windows_path;
  Render(*graph, std::string(windows_path));
}

// Seek takes 100-ns units, so 90000 ms becomes 900000000; the graph then plays, even if it was
// paused.
void MediaPlayback::SeekAndPlay(QObject& object, std::int64_t milliseconds) {
  MediaGraph* graph = GraphOf(object);
  if (graph == nullptr) return;
  // 100-ns units overflow 32 bits after 3.6 minutes.
  graph->Seek(milliseconds * 10000);
  graph->Play();
}

// The finish script runs at every end, loops included. With NumberOfLoops 3 the first two ends
// replay and the third clears Loop and resets the counter; a count of 0 is never matched, so the
// sound repeats until Loop is cleared.
void MediaPlayback::SoundEnded(TKVSound& sound) {
  RunScript(sound.Scripts.playback_finished);
  if (!sound.Loop) return;
  ++sound.LoopCounter;
  if (sound.LoopCounter == sound.NumberOfLoops) {
    sound.Loop = false;
    sound.LoopCounter = 0;
    return;
  }
  sound.Stop();
  // With no delay the sound is rewound and played at once.
  if (sound.DelayBetweenLoops == 0) {
    sound.Rewind();
    sound.Play();
    return;
  }
  // The delayed repeat needs the page as the timer's parent; a sound without a widget parent does
  // not repeat.
  auto* page = qobject_cast<QWidget*>(sound.parent());
  if (page == nullptr) return;
  // QPointer makes the tick do nothing if the sound was destroyed or its Loop cleared during the
  // delay.
  AfterDelay(*page, "LOP" + sound.objectName(), sound.DelayBetweenLoops,
             [weak = QPointer<TKVSound>(&sound)] {
               if (!weak || !weak->Loop) return;
               Ignoring("repeating a sound", [&] {
                 weak->Stop();
                 weak->Rewind();
                 weak->Play();
               });
             });
}

// The pointer is taken before the finish script runs, since that script may destroy the video.
void MediaPlayback::VideoEnded(TKVVideo& video) {
  QPointer<TKVVideo> weak(&video);
  RunScript(video.Scripts.playback_finished);
  if (!weak || !video.FilterGraph) return;
  MediaGraph& graph = *video.FilterGraph;
  // A video that does not loop is hidden and its graph released, as Stop does; looping videos have
  // no counter and repeat until Loop is cleared.
  if (!video.Loop) {
    video.hide();
    graph.Clear();
    graph.Deactivate();
    video.ClearFrame();
    return;
  }
  graph.Stop();
  if (video.DelayBetweenLoops <= 0) {
    graph.Rewind();
    graph.Play();
    return;
  }
  auto* page = qobject_cast<QWidget*>(video.parent());
  if (page == nullptr) return;
  // The timer is named "TIM" plus the name without prefix, so "OBJclip" gives "TIMclip"; the tick
  // rewinds and plays the same graph without rebuilding it.
  AfterDelay(*page, "TIM" + video.objectName().mid(kPrefixLength), video.DelayBetweenLoops, [weak] {
    if (!weak || !weak->Loop || !weak->FilterGraph) return;
    Ignoring("repeating a video", [&] {
      weak->FilterGraph->Rewind();
      weak->FilterGraph->Play();
    });
  });
}

// Stop and Deactivate release the graph before the frame is cleared and the widget hidden.
void MediaPlayback::VideoMoved(TKVVideo& video) {
  if (video.FilterGraph) {
    video.FilterGraph->Stop();
    video.FilterGraph->Deactivate();
  }
  video.ClearFrame();
  video.hide();
}

// Turning off acts only for the video now full screen; turning on is refused while any video is.
// The old geometry goes to the Temp fields before the video is stretched over its page.
void MediaPlayback::SetFullScreen(TKVVideo& video, bool on) {
  if (!on) {
    if (full_screen_video_ == &video) LeaveFullScreen();
    return;
  }
  if (full_screen_video_) return;
  video.TempLeft = video.x();
  video.TempTop = video.y();
  video.TempWidth = video.width();
  video.TempHeight = video.height();
  if (QWidget* page = video.parentWidget()) video.setGeometry(page->rect());
  full_screen_video_ = &video;
  full_screen_window_ = std::make_unique<FullScreenVideo>(video);
  full_screen_window_->ShowOnScreenOf(video);
  // Escape leaves full screen wherever the focus is.
  QApplication::instance()->installEventFilter(this);
}

void MediaPlayback::LeaveFullScreen() {
  // With no video full screen, removing the filter and resetting the empty window do nothing, so
  // StopAll may call this at any time.
  QApplication::instance()->removeEventFilter(this);
  full_screen_window_.reset();
  if (TKVVideo* video = full_screen_video_) {
    video->setGeometry(video->TempLeft, video->TempTop, video->TempWidth, video->TempHeight);
  }
  full_screen_video_ = nullptr;
}

// Escape is consumed so no widget sees it; the filter is installed only while a video is full
// screen.
bool MediaPlayback::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    LeaveFullScreen();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

// A video without a graph answers its stored Volume; other objects answer 0.
int MediaPlayback::Volume(QObject& object) {
  if (auto* sound = dynamic_cast<TKVSound*>(&object)) return sound->Volume();
  if (auto* video = dynamic_cast<TKVVideo*>(&object)) {
    return video->FilterGraph ? video->FilterGraph->Volume() : video->Volume;
  }
  return 0;
}

// Objects without a graph count as not ready; the final 0 covers a state value outside the
// enumeration.
int MediaPlayback::StateCode(QObject& object) {
  const MediaGraph* graph = GraphOf(object);
  if (graph == nullptr) return text::PlayStateCode(text::MediaPlayState::NotReady);
  switch (graph->GetState()) {
    case MediaGraph::State::kUninitialised:
      return text::PlayStateCode(text::MediaPlayState::NotReady);
    case MediaGraph::State::kStopped:
      return text::PlayStateCode(text::MediaPlayState::Stopped);
    case MediaGraph::State::kPaused:
      return text::PlayStateCode(text::MediaPlayState::Paused);
    case MediaGraph::State::kPlaying:
      return text::PlayStateCode(text::MediaPlayState::Playing);
  }
  return 0;
}

// Every MediaGraph under every top-level window is found recursively; callbacks are cleared before
// Deactivate so that an end during shutdown starts no finish script or loop.
void MediaPlayback::StopAll() {
  LeaveFullScreen();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    // No meta-object of their own: findChildren<MediaGraph*> would take every object.
    for (QObject* child : window->findChildren<QObject*>()) {
      auto* graph = dynamic_cast<MediaGraph*>(child);
      if (graph == nullptr) continue;
      Ignoring("stopping media", [&] {
        graph->OnComplete = nullptr;
        graph->OnClockChanged = nullptr;
        graph->Deactivate();
      });
    }
  }
}

// Empty scripts are skipped; run_script supplies the error handling.
void MediaPlayback::RunScript(const std::string& script) {
  if (!script.empty()) hooks_.run_script(script);
}

}  // namespace orvessa::app
