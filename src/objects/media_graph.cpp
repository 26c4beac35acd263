/*
 * Drives one back-end media player through the graph's own state. Activate makes the player on
 * first use and hooks its status, error and frame callbacks. RenderFile opens a file and waits in
 * a local event loop until it settles or times out. Play, Pause and Stop drive the player and
 * report running changes. After Play, a 2 ms start watch runs until the position moves or the
 * media ends, then signals OnClockChanged.
 */
#include "objects/media_graph.h"

#include <QEventLoop>
#include <QTimer>
#include <algorithm>

#include "objects/media_back_end.h"
#include "services/codepage.h"
#include "services/debug_log.h"

namespace orvessa::objects {
namespace {

constexpr int kFullVolume = 10000;
// A file that is neither playable nor refused by then is given up.
constexpr int kOpenTimeoutMs = 10000;
// How often a starting run looks for its first position; only while starting.
constexpr int kStartWatchMs = 2;
constexpr std::int64_t kHundredNsPerMs = 10000;

// Loaded, invalid and end end an open's wait; pending and no media do not.
bool Settled(MediaStatus status) {
  return status == MediaStatus::kLoaded || status == MediaStatus::kInvalid ||
         status == MediaStatus::kEnd;
}

// 5000 becomes 0.5.
float BackEndVolume(int volume) {
  return static_cast<float>(volume) / kFullVolume;
}

}  // namespace

MediaGraph::MediaGraph(QObject* parent, BackEndSource back_end)
    : QObject(parent), back_end_(back_end) {
  start_watch_.setInterval(kStartWatchMs);
  connect(&start_watch_, &QTimer::timeout, this, [this] { StartWatchTick(); });
}

MediaGraph::~MediaGraph() = default;

void MediaGraph::PrepareBackEnd() {
  // Only the first call in the process reaches the module, whichever graph makes it.
  static bool prepared = false;
  if (prepared) return;
  prepared = true;
  if (MediaBackEnd* back_end = MediaModule()) back_end->Prepare();
}

void MediaGraph::Activate() {
  active_ = true;
  if (player_ != nullptr) return;
  MediaBackEnd* back_end = back_end_();
  if (back_end == nullptr) return;
  player_ = back_end->CreatePlayer();
  // A new player takes the volume that was set while there was none.
  player_->SetVolume(BackEndVolume(volume_));
  SendFramesToSink();
  player_->OnStatusChanged = [this](MediaStatus status) { MediaStatusChanged(status); };
  player_->OnError = [this](const std::string& text) {
    services::DebugLine(services::DebugChannel::kMedia, objectName().toStdString() + ": " + text);
    // An error ends any RenderFile wait at once instead of at the timeout.
    for (QEventLoop* wait : open_waits_) wait->quit();
  };
}

void MediaGraph::Deactivate() {
  Clear();
  // The player object itself stays for the next activation: making one costs tens of
  // milliseconds, and the cleared source has closed the file already.
  active_ = false;
}

void MediaGraph::Clear() {
  at_end_ = false;
  if (player_ != nullptr) {
    player_->Stop();
    player_->Close();
  }
  SetState(State::kUninitialised);
}

void MediaGraph::RenderFile(const std::filesystem::path& file, const std::string& shown_name) {
  Activate();
  // Clearing first closes any previous file and resets the state, so a failed open leaves the
  // graph uninitialised.
  Clear();
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) {
    throw MediaError("Cannot open the media file " + shown_name);
  }
  if (player_ == nullptr) {
    throw MediaError("Cannot play the media file " + shown_name + ": no media back end");
  }
  player_->Open(file);
  if (!Settled(player_->Status())) {
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    timeout.start(kOpenTimeoutMs);
    open_waits_.push_back(&loop);
    // User input is held back during the wait. The loop is listed so that status and error
    // callbacks can quit it, and nested opens each list their own.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    open_waits_.pop_back();
  }
  // The source is gone when the graph was cleared during the wait.
  if (!player_->HasSource()) {
    throw MediaError("The media file " + shown_name + " was closed");
  }
  const MediaStatus status = player_->Status();
  if (status == MediaStatus::kInvalid || player_->Failed()) {
    // The back end's UTF-8 text is converted before it goes into the message.
    const std::string why = services::Utf8ToCp1256(player_->ErrorText());
    Clear();
    throw MediaError("Cannot play the media file " + shown_name + (why.empty() ? "" : ": " + why));
  }
  if (!Settled(status)) {
    Clear();
    throw MediaError("The media file " + shown_name + " did not open in time");
  }
  SetState(State::kStopped);
}

void MediaGraph::Play() {
  if (player_ == nullptr || !active_) return;
  // A second Play does nothing, unless the player stopped by itself without the end being
  // reported.
  if (state_ == State::kPlaying && (at_end_ || player_->Playing())) return;
  SetState(State::kPlaying);
  // At the end, or without a file, the state still becomes playing but nothing runs; after a Seek,
  // the next Play starts it.
  if (at_end_ || !player_->HasSource()) return;
  // The start watch compares the position against this value to see the run begin.
  run_start_ms_ = player_->Position();
  player_->Play();
  start_watch_.start();
  if (OnRunningChanged) OnRunningChanged(true);
}

void MediaGraph::Pause() {
  if (player_ == nullptr) return;
  start_watch_.stop();
  player_->Pause();
  SetState(State::kPaused);
  if (OnRunningChanged) OnRunningChanged(false);
}

void MediaGraph::Stop() {
  if (player_ == nullptr) return;
  start_watch_.stop();
  at_end_ = false;
  player_->Stop();
  // An uninitialised graph stays uninitialised, since it has no file to stop at.
  if (state_ != State::kUninitialised) SetState(State::kStopped);
  if (OnRunningChanged) OnRunningChanged(false);
}

void MediaGraph::SetVolume(int volume) {
  volume_ = std::clamp(volume, 0, kFullVolume);
  if (player_ != nullptr) player_->SetVolume(BackEndVolume(volume_));
}

void MediaGraph::Seek(std::int64_t position) {
  if (player_ == nullptr) return;
  at_end_ = false;
  // 25,000,000 hundred-nanosecond units become 2500 ms; negative positions clamp to 0.
  const std::int64_t ms = std::max<std::int64_t>(0, position / kHundredNsPerMs);
  player_->SetPosition(ms);
  // The run that follows counts from here.
  run_start_ms_ = ms;
}

std::int64_t MediaGraph::PositionMs() const {
  if (player_ == nullptr) return 0;
  // Once the end has been reported, the position reads as the duration.
  return at_end_ ? player_->Duration() : player_->Position();
}

std::int64_t MediaGraph::DurationMs() const {
  return player_ == nullptr ? 0 : player_->Duration();
}

bool MediaGraph::HasVideo() const {
  return player_ != nullptr && player_->HasVideo();
}

void MediaGraph::SetVideoSink(std::function<VideoFrames*()> sink) {
  video_sink_ = std::move(sink);
  if (player_ != nullptr) SendFramesToSink();
}

void MediaGraph::SendFramesToSink() {
  if (!video_sink_) return;
  player_->SendFramesTo([this](VideoFrames::Frame frame) {
    // The sink is looked up for each frame, so frames are dropped while it returns null.
    if (VideoFrames* frames = video_sink_()) frames->Receive(std::move(frame));
  });
}

void MediaGraph::SetState(State state) {
  state_ = state;
  // Leaving the playing state always ends the start watch.
  if (state != State::kPlaying) start_watch_.stop();
}

void MediaGraph::StartWatchTick() {
  // Each tick checks whether the position has left the run start.
  if (player_ != nullptr && player_->Position() == run_start_ms_) return;
  ReportStarted();
}

void MediaGraph::ReportStarted() {
  start_watch_.stop();
  if (OnClockChanged) OnClockChanged();
}

void MediaGraph::MediaStatusChanged(MediaStatus status) {
  // No media: a script cleared the graph meanwhile.
  if (Settled(status) || status == MediaStatus::kNoMedia) {
    for (QEventLoop* wait : open_waits_) wait->quit();
  }
  // Only an end reached while playing completes a run; an end after Pause or Stop is ignored.
  if (status != MediaStatus::kEnd || state_ != State::kPlaying) return;
  // Media too short to be seen moving has still started.
  if (start_watch_.isActive()) ReportStarted();
  // at_end_ keeps Play from restarting and makes PositionMs report the duration until Seek, Stop
  // or Clear.
  at_end_ = true;
  if (OnRunningChanged) OnRunningChanged(false);
  if (OnComplete) OnComplete();
}

}  // namespace orvessa::objects
