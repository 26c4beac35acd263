/*
 * Generates the fixtures' sine tone as 16-bit samples and serialises samples as little-endian
 * bytes for WAVE data.
 */
#include "media_fixtures/tone.h"

#include <cmath>
#include <numbers>

#include "media_fixtures/media_fixtures.h"
#include "media_fixtures/riff.h"

namespace orvessa::media_fixtures {

std::vector<std::int16_t> ToneSamples(int count, int sample_rate) {
  // A negative count gives an empty vector.
  std::vector<std::int16_t> samples(std::size_t(std::max(count, 0)));
  // Phase advance per sample; at 8000 Hz a 440 Hz cycle spans about 18 samples.
  const double step = 2 * std::numbers::pi * kToneHz / sample_rate;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = std::int16_t(std::lround(16000 * std::sin(step * double(i))));
  }
  return samples;
}

std::string PcmBytes(const std::vector<std::int16_t>& samples) {
  std::string bytes;
  bytes.reserve(samples.size() * 2);
  // Casting to uint16_t keeps the two's-complement bit pattern, so negative samples are written
  // correctly.
  for (const std::int16_t sample : samples) AppendU16(bytes, std::uint16_t(sample));
  return bytes;
}

}  // namespace orvessa::media_fixtures
