#include "app/tone_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <thread>

#include "app/main_thread_call.h"
#include "script/terminate_request.h"

namespace orvessa::app {
namespace {

constexpr double kLowestHeard = 20;
constexpr double kHighestHeard = 20000;
constexpr double kLevel = 0.3 * 32767;
constexpr std::int64_t kFadeSamples = kToneSampleRate / 200;  // 5 ms

QAudioFormat ToneFormat() {
  QAudioFormat format;
  format.setSampleRate(kToneSampleRate);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  return format;
}

// Runs on its own thread until `stop`: the sink pulls the samples from its event loop.
void FeedSink(const QAudioDevice& device, const QByteArray& samples,
              const std::atomic<bool>& stop) {
  QEventLoop loop;
  std::unique_ptr<QAudioSink> sink;
  QBuffer buffer;
  buffer.setData(samples);
  buffer.open(QIODevice::ReadOnly);
  if (!device.isNull() && device.isFormatSupported(ToneFormat())) {
    sink = std::make_unique<QAudioSink>(device, ToneFormat());
    sink->start(&buffer);
  }
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (stop.load()) loop.quit();
  });
  poll.start();
  loop.exec();
  if (sink) sink->stop();
}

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
  const QAudioDevice device = OnMainThread([] { return QMediaDevices::defaultAudioOutput(); });
  std::atomic<bool> stop = false;
  std::thread feeder([&] { FeedSink(device, samples, stop); });
  termination.WaitFor(duration);
  stop = true;
  feeder.join();
}

}  // namespace orvessa::app
