#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QWidget;

namespace orvessa::services {
class DosPaths;
}
namespace orvessa::script {
class Variables;
}
namespace orvessa::objects {
class MediaGraph;
class MediaTrackBar;
class TKVSound;
class TKVVideo;
}  // namespace orvessa::objects

namespace orvessa::app {

class FullScreenVideo;

// The sounds and videos of the pages: building and running their graphs, autostart, looping,
// start and finish scripts, the trackers' position variables and full screen. Main thread only.
class MediaPlayback : public QObject {
 public:
  struct Hooks {
    // Runs an object's script for the main window, with the application's error handling.
    std::function<void(std::string_view script)> run_script;
    // The application's error handling, for errors that no script catches.
    std::function<void(std::string_view message)> report_error;
  };

  // `paths` maps the Windows paths of media files to files here.
  MediaPlayback(const services::DosPaths& paths, script::Variables& values, Hooks hooks);
  ~MediaPlayback() override;

  // Binds the sounds, videos, trackers and autostart timers of a page that was just built.
  void BindPage(QWidget& page);
  // Binds one sound, track bar or video made after its page; other objects are left alone.
  void BindObject(QObject& object);
  // Right after the first page is on screen: loads the media back end once if a page has media,
  // so that it holds up neither the first paint nor the first play that follows.
  void PrepareBackEndSoon();
  // Every sound of the page that starts with it plays again from its file, as each time the
  // page is shown. Its errors are thrown.
  void RestartPageSounds(QWidget& page);

  // The object operations on sounds and videos; errors of a file that cannot be played are
  // thrown as script errors.
  void Play(QObject& object);
  void Pause(QObject& object);
  void Stop(QObject& object);
  void Load(QObject& object, std::string_view windows_path);
  void SeekAndPlay(QObject& object, std::int64_t milliseconds);
  // A refused request (another video is full screen) changes nothing.
  void SetFullScreen(objects::TKVVideo& video, bool on);
  // After a move the still image takes the video's place.
  static void VideoMoved(objects::TKVVideo& video);

  // 0 .. 10000; the state as scripts see it: 1 playing, 2 paused, 3 stopped, 0 not ready.
  static int Volume(QObject& object);
  static int StateCode(QObject& object);

  // Shutdown: every sound and video stops and closes its file.
  void StopAll();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The graph a sound is, or a video plays into; none for other objects.
  static objects::MediaGraph* GraphOf(QObject& object);
  std::string FileOf(QObject& object);
  void RebuildAndPlay(QObject& object);
  void Render(objects::MediaGraph& graph, const std::string& windows_path);
  void BindSound(objects::TKVSound& sound);
  void BindVideoGraph(objects::MediaGraph& graph);
  void BindTracker(objects::MediaTrackBar& track);
  void SoundEnded(objects::TKVSound& sound);
  void VideoEnded(objects::TKVVideo& video);
  void LeaveFullScreen();
  void RunScript(const std::string& script);

  const services::DosPaths& paths_;
  script::Variables& values_;
  Hooks hooks_;
  bool has_media_ = false;
  QPointer<objects::TKVVideo> full_screen_video_;
  std::unique_ptr<FullScreenVideo> full_screen_window_;
};

}  // namespace orvessa::app
