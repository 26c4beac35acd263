/*
 * Plays mono 16-bit samples on one audio device and blocks the calling thread until the caller
 * sets the stop flag.
 */
#include "media/tone_audio_output.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QEventLoop>
#include <QTimer>

namespace orvessa::media {

void ToneAudioOutput::Play(const QByteArray& samples, int sample_rate,
                           const std::atomic<bool>& stop) {
  QAudioFormat format;
  format.setSampleRate(sample_rate);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  // Plays nothing and returns at once when there is no device or the device cannot take this
  // format.
  if (device_.isNull() || !device_.isFormatSupported(format)) return;

  // The sink pulls the samples from this thread's event loop.
  QEventLoop loop;
  QBuffer buffer;
  buffer.setData(samples);
  buffer.open(QIODevice::ReadOnly);
  QAudioSink sink(device_, format);
  sink.start(&buffer);
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    // The flag is checked every 5 ms; running out of samples does not end the loop, only the flag
    // does.
    if (stop.load()) loop.quit();
  });
  poll.start();
  loop.exec();
  sink.stop();
}

}  // namespace orvessa::media
