/*
 * Checks that ToneSamples yields 16-bit samples at kToneSampleRate whose length and pitch follow
 * the request, that the tone starts and ends quietly without clipping, and that unhearable or
 * empty requests give silence or nothing.
 */
#include "app/tone_output.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

namespace orvessa::app {
namespace {

std::int16_t Sample(const QByteArray& bytes, qsizetype i) {
  // Reads sample i in native byte order, at two bytes per sample.
  return reinterpret_cast<const std::int16_t*>(bytes.constData())[i];
}

// A sine crosses zero upward once per cycle, so the count is about frequency times seconds: 440 Hz
// for 1000 ms gives about 440.
int RisingZeroCrossings(const QByteArray& bytes) {
  int crossings = 0;
  for (qsizetype i = 1; i < bytes.size() / 2; ++i) {
    if (Sample(bytes, i - 1) < 0 && Sample(bytes, i) >= 0) ++crossings;
  }
  return crossings;
}

TEST(ToneOutputTest, ToneHasItsLengthAndFrequency) {
  struct Case {
    double frequency;
    int milliseconds;
  };
  for (const Case c : {Case{440, 1000}, Case{1000, 250}, Case{50, 2000}}) {
    const QByteArray tone = ToneSamples(c.frequency, std::chrono::milliseconds(c.milliseconds));
    // At two bytes per sample, 250 ms yields kToneSampleRate / 4 samples and twice that many
    // bytes.
    EXPECT_EQ(tone.size(), 2 * kToneSampleRate * c.milliseconds / 1000);
    const int expected = static_cast<int>(c.frequency * c.milliseconds / 1000);
    EXPECT_NEAR(RisingZeroCrossings(tone), expected, 1) << c.frequency;
  }
}

TEST(ToneOutputTest, ToneStartsAndEndsSilentlyWithoutClipping) {
  const QByteArray tone = ToneSamples(440, std::chrono::milliseconds(100));
  const qsizetype count = tone.size() / 2;
  EXPECT_EQ(Sample(tone, 0), 0);
  EXPECT_LE(std::abs(Sample(tone, count - 1)), 50);
  int loudest = 0;
  for (qsizetype i = 0; i < count; ++i) loudest = std::max(loudest, std::abs(Sample(tone, i)));
  EXPECT_GT(loudest, 5000);
  EXPECT_LT(loudest, 32767);
}

TEST(ToneOutputTest, FrequenciesNobodyHearsAndNoLengthAreSilence) {
  // 0 Hz, a negative frequency, 5 Hz and 40000 Hz still yield the full 10 ms, but as zero bytes,
  // while a negative length yields no bytes at all.
  for (double frequency : {0.0, -440.0, 5.0, 40000.0}) {
    const QByteArray tone = ToneSamples(frequency, std::chrono::milliseconds(10));
    EXPECT_EQ(tone.size(), 2 * kToneSampleRate / 100);
    EXPECT_EQ(tone.count('\0'), tone.size()) << frequency;
  }
  EXPECT_TRUE(ToneSamples(440, std::chrono::milliseconds(-5)).isEmpty());
}

}  // namespace
}  // namespace orvessa::app
