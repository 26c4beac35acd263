#include "objects/media_graph.h"

#include <QAudioOutput>
#include <QEventLoop>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoSink>
#include <algorithm>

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

bool Settled(QMediaPlayer::MediaStatus status) {
  return status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::InvalidMedia ||
         status == QMediaPlayer::BufferedMedia || status == QMediaPlayer::EndOfMedia;
}

}  // namespace

MediaGraph::MediaGraph(QObject* parent) : QObject(parent) {
  start_watch_.setInterval(kStartWatchMs);
  connect(&start_watch_, &QTimer::timeout, this, [this] { StartWatchTick(); });
}

MediaGraph::~MediaGraph() = default;

void MediaGraph::PrepareBackEnd() {
  static bool prepared = false;
  if (prepared) return;
  prepared = true;
  QMediaPlayer player;
  QAudioOutput output;
  player.setAudioOutput(&output);
}

void MediaGraph::Activate() {
  active_ = true;
  if (player_ != nullptr) return;
  // Children of the graph, so that they go with it even when a deferred delete never runs.
  player_ = new QMediaPlayer(this);
  audio_ = new QAudioOutput(player_);
  audio_->setVolume(static_cast<float>(volume_) / kFullVolume);
  player_->setAudioOutput(audio_);
  if (video_sink_) player_->setVideoSink(video_sink_());
  connect(player_, &QMediaPlayer::mediaStatusChanged, this,
          [this](QMediaPlayer::MediaStatus status) { MediaStatusChanged(status); });
  connect(player_, &QMediaPlayer::errorOccurred, this,
          [this](QMediaPlayer::Error, const QString& text) {
            services::DebugLine(services::DebugChannel::kMedia,
                                objectName().toStdString() + ": " + text.toStdString());
          });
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
    player_->stop();
    // An empty source closes the file.
    player_->setSource(QUrl());
  }
  SetState(State::kUninitialised);
}

void MediaGraph::RenderFile(const std::filesystem::path& file, const std::string& shown_name) {
  Activate();
  Clear();
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) {
    throw MediaError("Cannot open the media file " + shown_name);
  }
  player_->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
  if (!Settled(player_->mediaStatus())) {
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(player_, &QMediaPlayer::mediaStatusChanged, &loop, [&loop](auto status) {
      // No media: a script cleared the graph meanwhile.
      if (Settled(status) || status == QMediaPlayer::NoMedia) loop.quit();
    });
    connect(player_, &QMediaPlayer::errorOccurred, &loop, &QEventLoop::quit);
    timeout.start(kOpenTimeoutMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  }
  if (player_->source().isEmpty()) {
    throw MediaError("The media file " + shown_name + " was closed");
  }
  const QMediaPlayer::MediaStatus status = player_->mediaStatus();
  if (status == QMediaPlayer::InvalidMedia || player_->error() != QMediaPlayer::NoError) {
    const std::string why = services::Utf8ToCp1256(player_->errorString().toStdString());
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
  if (state_ == State::kPlaying &&
      (at_end_ || player_->playbackState() == QMediaPlayer::PlayingState)) {
    return;
  }
  SetState(State::kPlaying);
  if (at_end_ || player_->source().isEmpty()) return;
  run_start_ms_ = player_->position();
  player_->play();
  start_watch_.start();
  if (OnRunningChanged) OnRunningChanged(true);
}

void MediaGraph::Pause() {
  if (player_ == nullptr) return;
  start_watch_.stop();
  player_->pause();
  SetState(State::kPaused);
  if (OnRunningChanged) OnRunningChanged(false);
}

void MediaGraph::Stop() {
  if (player_ == nullptr) return;
  start_watch_.stop();
  at_end_ = false;
  player_->stop();
  if (state_ != State::kUninitialised) SetState(State::kStopped);
  if (OnRunningChanged) OnRunningChanged(false);
}

void MediaGraph::SetVolume(int volume) {
  volume_ = std::clamp(volume, 0, kFullVolume);
  if (audio_ != nullptr) audio_->setVolume(static_cast<float>(volume_) / kFullVolume);
}

void MediaGraph::Seek(std::int64_t position) {
  if (player_ == nullptr) return;
  at_end_ = false;
  const std::int64_t ms = std::max<std::int64_t>(0, position / kHundredNsPerMs);
  player_->setPosition(ms);
  // The run that follows counts from here.
  run_start_ms_ = ms;
}

std::int64_t MediaGraph::PositionMs() const {
  if (player_ == nullptr) return 0;
  return at_end_ ? player_->duration() : player_->position();
}

std::int64_t MediaGraph::DurationMs() const {
  return player_ == nullptr ? 0 : player_->duration();
}

bool MediaGraph::HasVideo() const {
  return player_ != nullptr && player_->hasVideo();
}

void MediaGraph::SetVideoSink(std::function<QVideoSink*()> sink) {
  video_sink_ = std::move(sink);
  if (player_ != nullptr && video_sink_) player_->setVideoSink(video_sink_());
}

void MediaGraph::SetState(State state) {
  state_ = state;
  if (state != State::kPlaying) start_watch_.stop();
}

void MediaGraph::StartWatchTick() {
  if (player_ != nullptr && player_->position() == run_start_ms_) return;
  ReportStarted();
}

void MediaGraph::ReportStarted() {
  start_watch_.stop();
  if (OnClockChanged) OnClockChanged();
}

void MediaGraph::MediaStatusChanged(int status) {
  if (status != QMediaPlayer::EndOfMedia || state_ != State::kPlaying) return;
  // Media too short to be seen moving has still started.
  if (start_watch_.isActive()) ReportStarted();
  at_end_ = true;
  if (OnRunningChanged) OnRunningChanged(false);
  if (OnComplete) OnComplete();
}

}  // namespace orvessa::objects
