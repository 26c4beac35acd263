#include "media_fixtures/media_fixtures.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cmath>
#include <concepts>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "integration/child_process.h"
#include "media_fixtures/tone.h"
#include "services/temp_folder.h"

namespace orvessa::media_fixtures {
namespace {

using integration::ProcessResult;

std::string FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path ? path : "");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    const std::string candidate = folder + "/" + program;
    if (!folder.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

struct Fixture {
  std::string file_name;
  std::function<std::string()> write;
};

// Failures name the file, not the parameter's bytes.
template <typename Case>
requires std::derived_from<Case, Fixture>
void PrintTo(const Case& fixture, std::ostream* out) {
  *out << fixture.file_name;
}

// The file name as a test name: letters and digits only.
std::string CaseName(const Fixture& fixture) {
  std::string name = fixture.file_name;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

// Each fixture is written to a file and handed to gst-launch-1.0, whose playbin picks the
// same demuxers and decoders as the player's media backend.
class GstLaunchTest : public testing::Test {
 protected:
  void SetUp() override {
    gst_launch_ = FindOnPath("gst-launch-1.0");
    if (gst_launch_.empty()) GTEST_SKIP() << "gst-launch-1.0 is not installed";
  }

  // Plays the file with playbin into the given sink descriptions.
  ProcessResult Playbin(const Fixture& fixture, const std::string& audio_sink,
                        const std::string& video_sink) {
    const auto file = folder_.Write(fixture.file_name, fixture.write());
    return integration::RunProcess(
        gst_launch_,
        {"playbin", "uri=file://" + file.string(), "audio-sink=\"" + audio_sink + "\"",
         "video-sink=\"" + video_sink + "\""},
        {}, 30000);
  }

  std::filesystem::path Output(const std::string& name) const { return folder_.path() / name; }

  services::TempFolder folder_;
  std::string gst_launch_;
};

// The running time that gst-launch reports from playing to end of stream, -1 without one.
double PlayedMs(const std::string& out) {
  std::smatch match;
  if (!std::regex_search(out, match, std::regex(R"(Execution ended after (\d+):(\d+):([\d.]+))")))
    return -1;
  return 1000 * (std::stod(match[1]) * 3600 + std::stod(match[2]) * 60 + std::stod(match[3]));
}

struct TimedFixture : Fixture {
  int expected_ms;
};

class PlaysToItsEnd : public GstLaunchTest, public testing::WithParamInterface<TimedFixture> {};

// On clocked sinks the end of stream comes after the media's own duration: a file that is too
// short, too long or unreadable shows here.
TEST_P(PlaysToItsEnd, AfterItsDuration) {
  const TimedFixture& fixture = GetParam();
  const ProcessResult run = Playbin(fixture, "fakesink sync=true", "fakesink sync=true");
  ASSERT_EQ(run.exit_code, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("Got EOS"), std::string::npos) << run.out;
  const double played_ms = PlayedMs(run.out);
  EXPECT_GE(played_ms, fixture.expected_ms - 20) << run.out;
  EXPECT_LE(played_ms, fixture.expected_ms * 1.5 + 300) << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    Writers, PlaysToItsEnd,
    testing::Values(TimedFixture{{"tone.wav", [] { return PcmWav(1000); }}, 1000},
                    TimedFixture{{"tone-22k.wav", [] { return PcmWav(700, 22050); }}, 700},
                    // 8000 samples fill 16 blocks of 505: 8080 samples.
                    TimedFixture{{"tone-adpcm.wav", [] { return ImaAdpcmWav(1000); }}, 1010},
                    TimedFixture{{"notes.mid", [] { return MidiFile(1000); }}, 1000},
                    TimedFixture{{"odd-width.avi", [] { return RawAvi(33, 25, 10, 10); }}, 1000},
                    TimedFixture{{"with-audio.avi", [] { return RawAvi(64, 48, 12, 8, true); }},
                                 1500}),
    [](const auto& info) { return CaseName(info.param); });

TEST_F(GstLaunchTest, UnknownVideoCodecIsMissingADecoder) {
  const ProcessResult run = Playbin({"unknown.avi", [] { return AviWithUnknownVideoCodec(5); }},
                                    "fakesink sync=true", "fakesink sync=true");
  EXPECT_NE(run.exit_code, 0) << run.out;
  // Not a broken file: the demuxer found a stream and no decoder took it.
  EXPECT_NE(run.err.find("missing a plug-in"), std::string::npos) << run.out << run.err;
}

struct AudibleFixture : Fixture {
  double min_rms;
  bool is_tone;  // the pure tone, not the synthesizer's notes
};

class DecodesToSound : public GstLaunchTest, public testing::WithParamInterface<AudibleFixture> {};

// Decoded at 8000 Hz mono: loud enough, and for the tone, close to the samples it was made of
// (an encoder out of step with the decoder drifts away from them).
TEST_P(DecodesToSound, NotSilence) {
  const AudibleFixture& fixture = GetParam();
  const auto raw = Output("decoded.raw");
  const ProcessResult run = Playbin(fixture,
                                    "audioconvert ! audioresample ! "
                                    "audio/x-raw,format=S16LE,channels=1,rate=8000 ! "
                                    "filesink location=" +
                                        raw.string(),
                                    "fakesink");
  ASSERT_EQ(run.exit_code, 0) << run.out << run.err;
  const std::string bytes = services::ReadFileBytes(raw);
  std::vector<std::int16_t> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  ASSERT_GE(samples.size(), 4000u);

  double energy = 0;
  double error_energy = 0;
  const auto tone = ToneSamples(int(samples.size()), 8000);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    energy += double(samples[i]) * samples[i];
    error_energy += std::pow(double(samples[i]) - tone[i], 2);
  }
  EXPECT_GE(std::sqrt(energy / double(samples.size())), fixture.min_rms);
  if (fixture.is_tone) {
    EXPECT_LT(std::sqrt(error_energy / energy), 0.1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Writers, DecodesToSound,
    testing::Values(
        AudibleFixture{{"tone.wav", [] { return PcmWav(1000); }}, 8000, true},
        AudibleFixture{{"tone-44k.wav", [] { return PcmWav(1000, 44100); }}, 8000, true},
        AudibleFixture{{"tone-adpcm.wav", [] { return ImaAdpcmWav(1000); }}, 8000, true},
        AudibleFixture{{"with-audio.avi", [] { return RawAvi(16, 16, 10, 10, true); }}, 8000, true},
        // The synthesizer plays quietly; silence is 0.
        AudibleFixture{{"notes.mid", [] { return MidiFile(1000); }}, 100, false}),
    [](const auto& info) { return CaseName(info.param); });

// Every pixel of frame k, converted to RGB as a player paints it, is RawAviFrameColor(k): rows,
// byte order and frame order all show.
TEST_F(GstLaunchTest, RawAviFramesHaveTheirColours) {
  constexpr int kWidth = 33;  // rows of 99 bytes, padded to 100
  constexpr int kHeight = 5;
  constexpr int kFrames = 7;
  for (const bool with_audio : {false, true}) {
    SCOPED_TRACE(with_audio ? "with audio" : "without audio");
    const auto rgbx = Output(with_audio ? "with-audio.rgbx" : "video.rgbx");
    const ProcessResult run = Playbin(
        {"frames.avi", [&] { return RawAvi(kWidth, kHeight, kFrames, 10, with_audio); }},
        "fakesink", "videoconvert ! video/x-raw,format=RGBx ! filesink location=" + rgbx.string());
    ASSERT_EQ(run.exit_code, 0) << run.out << run.err;
    const std::string pixels = services::ReadFileBytes(rgbx);
    const std::size_t frame_bytes = kWidth * kHeight * 4;
    ASSERT_EQ(pixels.size(), frame_bytes * kFrames);
    for (int k = 0; k < kFrames; ++k) {
      const Rgb expected = RawAviFrameColor(k);
      int wrong = 0;
      for (std::size_t at = frame_bytes * std::size_t(k); at < frame_bytes * std::size_t(k + 1);
           at += 4) {
        const Rgb painted{std::uint8_t(pixels[at]), std::uint8_t(pixels[at + 1]),
                          std::uint8_t(pixels[at + 2])};
        if (!(painted == expected)) ++wrong;
      }
      EXPECT_EQ(wrong, 0) << "frame " << k;
    }
  }
}

TEST(RawAviFrameColor, FirstFramesAllDifferAndNeighboursAreFarApart) {
  std::set<std::tuple<int, int, int>> colours;
  for (int k = 0; k < 360; ++k) {
    const Rgb colour = RawAviFrameColor(k);
    colours.insert({colour.red, colour.green, colour.blue});
    const Rgb next = RawAviFrameColor(k + 1);
    EXPECT_GE(std::abs(colour.red - next.red) + std::abs(colour.green - next.green) +
                  std::abs(colour.blue - next.blue),
              150)
        << "frames " << k << " and " << k + 1;
  }
  EXPECT_EQ(colours.size(), 360u);
}

// Headers that claim no frames or no frame rate describe nothing a demuxer can play.
TEST(RawAvi, RefusesNoFramesAndNoFrameRate) {
  EXPECT_THROW(RawAvi(8, 8, 0, 10), std::invalid_argument);
  EXPECT_THROW(RawAvi(8, 8, 3, 0), std::invalid_argument);
  EXPECT_THROW(AviWithUnknownVideoCodec(0), std::invalid_argument);
}

}  // namespace
}  // namespace orvessa::media_fixtures
