#pragma once

#include <QByteArray>
#include <chrono>

namespace orvessa::script {
class TerminateRequest;
}

namespace orvessa::app {

// The format of the generated tones: 16-bit signed mono PCM.
inline constexpr int kToneSampleRate = 44100;

// A sine of `frequency` Hz lasting `duration`, at a moderate level, each end faded over a few
// milliseconds so that it starts and stops without a click. Silence for a frequency outside
// what ears hear.
QByteArray ToneSamples(double frequency, std::chrono::milliseconds duration);

// Sounds the tone through the default audio output, when there is one, and returns when it has
// lasted `duration` or when the application asks to end. The caller's thread only waits: the
// sound is fed from a thread of its own, so that the main thread handles nothing meanwhile,
// as a pause does.
void PlayTone(double frequency, std::chrono::milliseconds duration,
              script::TerminateRequest& termination);

}  // namespace orvessa::app
