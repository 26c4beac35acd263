/*
 * Exposes a Qt-based media back end to the player through one C entry point. That back end makes
 * Qt media players and a tone output on the system's default audio device.
 */
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>

#include "media/qt_media_player.h"
#include "media/tone_audio_output.h"
#include "objects/media_back_end.h"

namespace orvessa::media {
namespace {

class QtMediaBackEnd final : public objects::MediaBackEnd {
 public:
  void Prepare() override {
    QMediaPlayer player;
    QAudioOutput output;
    player.setAudioOutput(&output);
  }

  std::unique_ptr<objects::MediaPlayerBackEnd> CreatePlayer() override {
    return std::make_unique<QtMediaPlayer>();
  }

  std::unique_ptr<objects::AudioOutput> DefaultAudioOutput() override {
    return std::make_unique<ToneAudioOutput>(QMediaDevices::defaultAudioOutput());
  }
};

}  // namespace
}  // namespace orvessa::media

// The module's one entry, found by name by the player.
extern "C" __attribute__((visibility("default"))) orvessa::objects::MediaBackEnd*
orvessa_media_back_end() {
  // A function-local static is built on the first call, and every later call returns the same
  // object, so the caller must never delete it.
  static orvessa::media::QtMediaBackEnd back_end;
  return &back_end;
}
