/*
 * Declares a back-end player that owns a Qt player and its audio output, plus a video sink and
 * frame receiver that SendFramesTo sets up lazily. Holding Qt objects by value makes the class
 * neither copyable nor movable, so CreatePlayer hands it out through unique_ptr.
 */
#pragma once

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QVideoSink>
#include <memory>

#include "objects/media_back_end.h"

namespace orvessa::media {

// A player of the back-end interface on a Qt media player.
class QtMediaPlayer final : public objects::MediaPlayerBackEnd {
 public:
  QtMediaPlayer();
  ~QtMediaPlayer() override;

  void Open(const std::filesystem::path& file) override;
  void Close() override;
  bool HasSource() const override;
  objects::MediaStatus Status() const override;
  bool Failed() const override;
  std::string ErrorText() const override;

  void Play() override;
  void Pause() override;
  void Stop() override;
  bool Playing() const override;
  void SetPosition(std::int64_t position) override;
  std::int64_t Position() const override;
  std::int64_t Duration() const override;
  bool HasVideo() const override;
  void SetVolume(float volume) override;
  void SendFramesTo(std::function<void(objects::VideoFrames::Frame)> receive) override;

 private:
  // Declared first, so it is destroyed last, after sink_ and receive_.
  QMediaPlayer player_;
  QAudioOutput audio_;
  // Made with the first call for frames.
  std::unique_ptr<QVideoSink> sink_;
  std::function<void(objects::VideoFrames::Frame)> receive_;
};

}  // namespace orvessa::media
