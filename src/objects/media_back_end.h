#pragma once

#include <QByteArray>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "objects/video_frames.h"

// What the player asks of the media framework, which lives in the media module (see
// objects/media_module.h): this header, with the frames' own, is all the module and the player
// share.
namespace orvessa::objects {

enum class MediaStatus { kNoMedia, kPending, kLoaded, kEnd, kInvalid };

// One media player: a file, its playback, its sound and where its video frames go.
class MediaPlayerBackEnd {
 public:
  virtual ~MediaPlayerBackEnd() = default;

  virtual void Open(const std::filesystem::path& file) = 0;
  // Forgets the file and closes it.
  virtual void Close() = 0;
  virtual bool HasSource() const = 0;
  virtual MediaStatus Status() const = 0;
  // Whether the file failed to open or play; the framework's words for it in UTF-8.
  virtual bool Failed() const = 0;
  virtual std::string ErrorText() const = 0;

  virtual void Play() = 0;
  virtual void Pause() = 0;
  virtual void Stop() = 0;
  virtual bool Playing() const = 0;
  // Milliseconds.
  virtual void SetPosition(std::int64_t position) = 0;
  virtual std::int64_t Position() const = 0;
  virtual std::int64_t Duration() const = 0;
  virtual bool HasVideo() const = 0;
  // 0 silent .. 1 full, on a linear scale.
  virtual void SetVolume(float volume) = 0;
  // From now on the video frames go to `receive`, on the main thread; without this call the
  // player shows none.
  virtual void SendFramesTo(std::function<void(VideoFrames::Frame)> receive) = 0;

  // Both on the main thread.
  std::function<void(MediaStatus)> OnStatusChanged;
  std::function<void(const std::string& utf8_text)> OnError;
};

// A sound output for generated samples.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Plays 16-bit signed mono `samples` at `sample_rate` from an event loop on the calling thread
  // until `stop`; returns at once when the output cannot take them.
  virtual void Play(const QByteArray& samples, int sample_rate, const std::atomic<bool>& stop) = 0;
};

// The media module's entry.
class MediaBackEnd {
 public:
  // Loads the framework's own back end (the first player costs tens of milliseconds), so that the
  // first play starts as fast as later ones.
  virtual void Prepare() = 0;
  virtual std::unique_ptr<MediaPlayerBackEnd> CreatePlayer() = 0;
  // The default sound output as it is now. On the main thread: the device list and the sound
  // server link are made by the first look at them and belong to the thread that made them.
  virtual std::unique_ptr<AudioOutput> DefaultAudioOutput() = 0;

 protected:
  ~MediaBackEnd() = default;
};

}  // namespace orvessa::objects
