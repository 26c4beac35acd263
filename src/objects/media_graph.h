#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "objects/media_module.h"
#include "objects/video_frames.h"

class QEventLoop;

namespace orvessa::objects {

class MediaPlayerBackEnd;
enum class MediaStatus;

// A media file that cannot be played: missing, unreadable, or no decoder for it.
class MediaError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A playing graph in the legacy sense on a player of the media back end: the operations and states
// scripts rely on (clear, deactivate, activate, render, run, pause, stop, state, rewind, seek) and
// its two events, the clock starting (playback has really begun) and the end of the media.
class MediaGraph : public QObject {
 public:
  enum class State { kUninitialised, kStopped, kPaused, kPlaying };

  using BackEndSource = MediaBackEnd* (*)();

  // The player comes from `back_end` when the graph is first activated; without a back end
  // every file fails to render.
  explicit MediaGraph(QObject* parent = nullptr, BackEndSource back_end = MediaModule);
  ~MediaGraph() override;

  // Loads the media module and its back end (the first player costs tens of milliseconds) once,
  // so that the first play starts as fast as later ones.
  static void PrepareBackEnd();

  // Stops and forgets the file.
  void Clear();
  // Releases the file; the graph stays uninitialised until activated again.
  void Deactivate();
  void Activate();
  // Opens the file and waits until it can play. Throws MediaError naming `shown_name` (the path
  // as the script wrote it) when the file is missing or nothing can decode it.
  void RenderFile(const std::filesystem::path& file, const std::string& shown_name);

  // Run. Like a graph that reached the end of its media, which still counts as running, a
  // graph at its end stays there until it is stopped, rewound or seeked.
  void Play();
  void Pause();
  void Stop();
  State GetState() const { return state_; }

  // 0 silent .. 10000 full, on a linear scale; clamped.
  void SetVolume(int volume);
  int Volume() const { return volume_; }

  // The position to the start, the stop position (the end) unchanged.
  void Rewind() { Seek(0); }
  // In units of 100 ns.
  void Seek(std::int64_t position);

  // Milliseconds; 0 without a file.
  std::int64_t PositionMs() const;
  std::int64_t DurationMs() const;
  bool HasVideo() const;

  // Where video frames go, asked for with each frame: the window may be gone meanwhile.
  void SetVideoSink(std::function<VideoFrames*()> sink);

  // Playback has really started after a Play: the first position past the start of the run.
  std::function<void()> OnClockChanged;
  // The media reached its end.
  std::function<void()> OnComplete;
  // The graph started or stopped running; trackers follow it.
  std::function<void(bool running)> OnRunningChanged;

 private:
  void SetState(State state);
  void StartWatchTick();
  void ReportStarted();
  void MediaStatusChanged(MediaStatus status);
  void SendFramesToSink();

  BackEndSource back_end_;
  std::function<VideoFrames*()> video_sink_;
  State state_ = State::kUninitialised;
  int volume_ = 10000;
  bool at_end_ = false;
  bool active_ = false;
  // Runs only while a run has not moved from where it started.
  QTimer start_watch_;
  std::int64_t run_start_ms_ = 0;
  // The loops that wait for files to open, innermost last.
  std::vector<QEventLoop*> open_waits_;
  // Last, so that it goes first: its callbacks reach into the members above.
  std::unique_ptr<MediaPlayerBackEnd> player_;
};

}  // namespace orvessa::objects
