#include "app/tone_output.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <thread>

#include "app/main_thread_call.h"
#include "objects/media_back_end.h"
#include "objects/media_module.h"
#include "script/terminate_request.h"

namespace orvessa::app {
namespace {

constexpr double kLowestHeard = 20;
constexpr double kHighestHeard = 20000;
constexpr double kLevel = 0.3 * 32767;
constexpr std::int64_t kFadeSamples = kToneSampleRate / 200;  // 5 ms

}  // namespace

QByteArray ToneSamples(double frequency, std::chrono::milliseconds duration) {
  const std::int64_t count = std::max<std::int64_t>(0, duration.count()) * kToneSampleRate / 1000;
  QByteArray bytes(static_cast<qsizetype>(count * 2), '\0');
  if (!(frequency >= kLowestHeard && frequency <= kHighestHeard)) return bytes;
  auto* out = reinterpret_cast<std::int16_t*>(bytes.data());
  for (std::int64_t i = 0; i < count; ++i) {
    const double fade = std::min({1.0, static_cast<double>(i) / kFadeSamples,
                                  static_cast<double>(count - 1 - i) / kFadeSamples});
    const double phase =
        2 * std::numbers::pi * frequency * static_cast<double>(i) / kToneSampleRate;
    out[i] = static_cast<std::int16_t>(std::lround(kLevel * fade * std::sin(phase)));
  }
  return bytes;
}

void PlayTone(double frequency, std::chrono::milliseconds duration,
              script::TerminateRequest& termination) {
  if (duration.count() <= 0) return;
  const QByteArray samples = ToneSamples(frequency, duration);
  // The media back end's device list and sound server link belong to the main thread: the
  // first look at them makes them there, not on the feeding thread that ends with the tone.
  const std::unique_ptr<objects::AudioOutput> output =
      OnMainThread([]() -> std::unique_ptr<objects::AudioOutput> {
        objects::MediaBackEnd* back_end = objects::MediaModule();
        return back_end == nullptr ? nullptr : back_end->DefaultAudioOutput();
      });
  std::atomic<bool> stop = false;
  // The sound is fed from a thread of its own; without an output the tone is a silent wait.
  std::thread feeder;
  if (output) feeder = std::thread([&] { output->Play(samples, kToneSampleRate, stop); });
  termination.WaitFor(duration);
  stop = true;
  if (feeder.joinable()) feeder.join();
}

}  // namespace orvessa::app
