#pragma once

#include <QAudioDevice>
#include <utility>

#include "objects/media_back_end.h"

namespace orvessa::media {

// Generated samples on an audio device through a Qt audio sink.
class ToneAudioOutput final : public objects::AudioOutput {
 public:
  explicit ToneAudioOutput(QAudioDevice device) : device_(std::move(device)) {}

  void Play(const QByteArray& samples, int sample_rate, const std::atomic<bool>& stop) override;

 private:
  QAudioDevice device_;
};

}  // namespace orvessa::media
