/*
 * Adapts a Qt media player to the back-end interface. Most calls pass straight through, and Qt's
 * status and error signals are forwarded to the OnStatusChanged and OnError callbacks. Video
 * frames reach the receiver set by SendFramesTo through a sink that is made on the first request.
 * The destructor cuts every connection before the members go down.
 */
#include "media/qt_media_player.h"

#include <QUrl>
#include <QVideoFrame>

namespace orvessa::media {
namespace {

// Loaded and buffered both count as loaded; loading, stalled, buffering and any other state report
// pending.
objects::MediaStatus StatusOf(QMediaPlayer::MediaStatus status) {
  switch (status) {
    case QMediaPlayer::NoMedia:
      return objects::MediaStatus::kNoMedia;
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferedMedia:
      return objects::MediaStatus::kLoaded;
    case QMediaPlayer::EndOfMedia:
      return objects::MediaStatus::kEnd;
    case QMediaPlayer::InvalidMedia:
      return objects::MediaStatus::kInvalid;
    default:
      return objects::MediaStatus::kPending;
  }
}

}  // namespace

QtMediaPlayer::QtMediaPlayer() {
  player_.setAudioOutput(&audio_);
  // The player is the context object, so Qt drops these lambdas along with it; each lambda checks
  // its callback first because it may never have been set.
  QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &player_,
                   [this](QMediaPlayer::MediaStatus status) {
                     if (OnStatusChanged) OnStatusChanged(StatusOf(status));
                   });
  QObject::connect(&player_, &QMediaPlayer::errorOccurred, &player_,
                   [this](QMediaPlayer::Error, const QString& text) {
                     if (OnError) OnError(text.toStdString());
                   });
}

QtMediaPlayer::~QtMediaPlayer() {
  // What the player reports while it goes down reaches no one.
  QObject::disconnect(&player_, nullptr, nullptr, nullptr);
  // receive_ is the first member destroyed, so a frame emitted during teardown must not reach it
  // through this connection.
  if (sink_) QObject::disconnect(sink_.get(), nullptr, nullptr, nullptr);
  // sink_ is destroyed before player_, so the player is detached from the sink here and never
  // holds a pointer to a freed sink.
  player_.setVideoSink(nullptr);
}

void QtMediaPlayer::Open(const std::filesystem::path& file) {
  player_.setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
}

void QtMediaPlayer::Close() {
  // An empty source closes the file.
  player_.setSource(QUrl());
}

bool QtMediaPlayer::HasSource() const {
  // An empty URL means there is no source, so this is false before the first Open and after Close.
  return !player_.source().isEmpty();
}

objects::MediaStatus QtMediaPlayer::Status() const {
  return StatusOf(player_.mediaStatus());
}

bool QtMediaPlayer::Failed() const {
  return player_.error() != QMediaPlayer::NoError;
}

std::string QtMediaPlayer::ErrorText() const {
  return player_.errorString().toStdString();
}

void QtMediaPlayer::Play() {
  player_.play();
}

void QtMediaPlayer::Pause() {
  player_.pause();
}

void QtMediaPlayer::Stop() {
  player_.stop();
}

bool QtMediaPlayer::Playing() const {
  return player_.playbackState() == QMediaPlayer::PlayingState;
}

// Positions and durations are in milliseconds, as Qt's player counts them.
void QtMediaPlayer::SetPosition(std::int64_t position) {
  player_.setPosition(position);
}

std::int64_t QtMediaPlayer::Position() const {
  return player_.position();
}

std::int64_t QtMediaPlayer::Duration() const {
  return player_.duration();
}

bool QtMediaPlayer::HasVideo() const {
  return player_.hasVideo();
}

// Qt's audio output takes a linear volume from 0.0 to 1.0.
void QtMediaPlayer::SetVolume(float volume) {
  audio_.setVolume(volume);
}

void QtMediaPlayer::SendFramesTo(std::function<void(objects::VideoFrames::Frame)> receive) {
  receive_ = std::move(receive);
  // A later call only replaces the receiver. The one sink and its connection stay, and the lambda
  // reads receive_ at each frame, so frames go to the newest receiver.
  if (sink_) return;
  sink_ = std::make_unique<QVideoSink>();
  // The frame goes over as it came; it is converted only if it is painted.
  QObject::connect(sink_.get(), &QVideoSink::videoFrameChanged, sink_.get(),
                   [this](const QVideoFrame& frame) {
                     // An invalid frame is passed on as nullptr instead of as a converter.
                     if (!frame.isValid()) {
                       receive_(nullptr);
                       return;
                     }
                     // The frame is captured by value, which keeps its data alive after the slot
                     // returns.
                     receive_([frame] { return QVideoFrame(frame).toImage(); });
                   });
  // The sink is attached only after the connection exists, so the first frame is not missed.
  player_.setVideoSink(sink_.get());
}

}  // namespace orvessa::media
