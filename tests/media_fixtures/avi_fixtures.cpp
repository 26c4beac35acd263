/*
 * Builds AVI files in memory for the media tests. AviFile assembles a RIFF "AVI " holding a header
 * list (main header, a video stream list, and an audio stream list when audio is given), a movi
 * list with one video chunk per frame, each followed by that frame's audio chunk, and an idx1
 * index of every chunk. RawAvi fills frames with solid colours from RawAviFrameColor and
 * optionally with a tone cut per frame by ToneChunks. AviWithUnknownVideoCodec declares a codec
 * fourcc with fixed filler bytes as frames.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "media_fixtures/media_fixtures.h"
#include "media_fixtures/riff.h"
#include "media_fixtures/tone.h"

namespace orvessa::media_fixtures {
namespace {

// Audio is 16-bit PCM at this rate, so each sample is two bytes in the chunks.
constexpr int kAudioSampleRate = 8000;

struct AviVideo {
  int width = 0;
  int height = 0;
  // AviFile throws for a rate below 1.
  int fps = 1;
  std::string_view codec;  // empty for uncompressed frames
  // One string of bytes per frame; the first frame's size goes into the headers as the image and
  // buffer size.
  std::vector<std::string> frames;
};

// Packs four characters with the first as the lowest byte, so "ABCD" gives 0x44434241; the view
// must hold at least four characters.
std::uint32_t FourccValue(std::string_view fourcc) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | std::uint8_t(fourcc[std::size_t(i)]);
  return value;
}

// The stream's rate over scale is its units per second: video passes scale 1 and rate fps, audio
// scale 2 and rate 16000, giving 8000.
std::string StreamHeader(std::string_view type, std::string_view handler, int scale, int rate,
                         int length, int buffer_size, int sample_size, int width, int height) {
  std::string header(type);
  // An empty handler becomes four zero bytes, so the header keeps its fixed length.
  header += handler.empty() ? std::string_view("\0\0\0\0", 4) : handler;
  AppendU32(header, 0);  // flags
  AppendU32(header, 0);  // priority and language
  AppendU32(header, 0);  // initial frames
  AppendU32(header, std::uint32_t(scale));
  AppendU32(header, std::uint32_t(rate));
  AppendU32(header, 0);  // start
  AppendU32(header, std::uint32_t(length));
  AppendU32(header, std::uint32_t(buffer_size));
  AppendU32(header, 0xFFFFFFFF);  // default quality
  AppendU32(header, std::uint32_t(sample_size));
  // The four 16-bit values are the frame rectangle, written as left 0, top 0, then width and
  // height.
  AppendU16(header, 0);
  AppendU16(header, 0);
  AppendU16(header, std::uint32_t(width));
  AppendU16(header, std::uint32_t(height));
  return header;
}

std::string BitmapInfoHeader(const AviVideo& video) {
  std::string info;
  AppendU32(info, 40);
  AppendU32(info, std::uint32_t(video.width));
  AppendU32(info, std::uint32_t(video.height));  // positive: rows bottom-up
  AppendU16(info, 1);
  AppendU16(info, 24);
  AppendU32(info, video.codec.empty() ? 0 : FourccValue(video.codec));
  AppendU32(info, std::uint32_t(video.frames.front().size()));
  // The remaining four fields (resolutions and colour counts) are zero, completing the 40 bytes.
  for (int unused = 0; unused < 4; ++unused) AppendU32(info, 0);
  return info;
}

// One "movi" list entry and its idx1 record.
struct MoviChunk {
  std::string_view id;
  // Points into the caller's frames or audio chunks, so a MoviChunk is only used inside AviFile
  // while those vectors live.
  const std::string* body;
};

std::string AviFile(const AviVideo& video, const std::vector<std::string>& audio_chunks) {
  if (video.frames.empty() || video.fps < 1) throw std::invalid_argument("an AVI needs frames");
  const bool with_audio = !audio_chunks.empty();
  std::vector<MoviChunk> chunks;
  std::size_t largest = 0;
  std::size_t audio_samples = 0;
  // Audio chunks are read by frame index, so with audio there must be at least as many chunks as
  // frames.
  for (std::size_t k = 0; k < video.frames.size(); ++k) {
    chunks.push_back({video.codec.empty() ? "00db" : "00dc", &video.frames[k]});
    largest = std::max(largest, video.frames[k].size());
    if (with_audio) {
      chunks.push_back({"01wb", &audio_chunks[k]});
      largest = std::max(largest, audio_chunks[k].size());
      // Two bytes per sample: a 1600-byte chunk adds 800 samples to the audio stream's length.
      audio_samples += audio_chunks[k].size() / 2;
    }
  }

  std::string movi;
  std::string index;
  for (const auto& chunk : chunks) {
    index += chunk.id;
    AppendU32(index, 0x10);  // key frame
    // Offsets count from the "movi" fourcc, hence the 4: the first chunk sits at 4, the next at 4
    // plus the first RiffChunk's length.
    AppendU32(index, std::uint32_t(4 + movi.size()));
    AppendU32(index, std::uint32_t(chunk.body->size()));
    movi += RiffChunk(chunk.id, *chunk.body);
  }

  const int frames = int(video.frames.size());
  std::string main_header;
  // Microseconds per frame: 10 fps gives 100000.
  AppendU32(main_header, std::uint32_t(1000000 / video.fps));
  // Bytes per second estimated from the whole movi list: 30000 bytes over 10 frames at 10 fps
  // gives 30000.
  AppendU32(main_header, std::uint32_t(movi.size() * std::size_t(video.fps) / std::size_t(frames)));
  AppendU32(main_header, 0);             // padding granularity
  AppendU32(main_header, 0x10 | 0x100);  // has an index, interleaved
  AppendU32(main_header, std::uint32_t(frames));
  AppendU32(main_header, 0);  // initial frames
  AppendU32(main_header, with_audio ? 2 : 1);
  // The suggested buffer is the largest single video or audio chunk.
  AppendU32(main_header, std::uint32_t(largest));
  AppendU32(main_header, std::uint32_t(video.width));
  AppendU32(main_header, std::uint32_t(video.height));
  for (int reserved = 0; reserved < 4; ++reserved) AppendU32(main_header, 0);

  std::string headers = RiffChunk("avih", main_header);
  // The video stream list comes first, making it stream 00 and the audio stream 01, which the
  // "00db"/"00dc" and "01wb" chunk ids rely on.
  headers += RiffList("LIST", "strl",
                      RiffChunk("strh", StreamHeader("vids", video.codec, 1, video.fps, frames,
                                                     int(video.frames.front().size()), 0,
                                                     video.width, video.height)) +
                          RiffChunk("strf", BitmapInfoHeader(video)));
  if (with_audio) {
    std::string wave_format = MonoPcmFormat(kAudioSampleRate);
    AppendU16(wave_format, 0);  // no extra format bytes
    headers += RiffList("LIST", "strl",
                        RiffChunk("strh", StreamHeader("auds", {}, 2, 2 * kAudioSampleRate,
                                                       int(audio_samples), int(largest), 2, 0, 0)) +
                            RiffChunk("strf", wave_format));
  }
  return RiffList("RIFF", "AVI ",
                  RiffList("LIST", "hdrl", headers) + RiffList("LIST", "movi", movi) +
                      RiffChunk("idx1", index));
}

// A bottom-up 24-bit DIB of one colour, rows padded to four bytes.
std::string SolidFrame(int width, int height, Rgb color) {
  // Each pixel takes three bytes and rows round up to four: width 5 needs 15 bytes, padded to 16.
  const std::size_t row_bytes = (std::size_t(width) * 3 + 3) / 4 * 4;
  std::string row(row_bytes, '\0');
  for (std::size_t x = 0; x < std::size_t(width); ++x) {
    // A DIB stores pixels as blue, green, red.
    row[3 * x] = char(color.blue);
    row[3 * x + 1] = char(color.green);
    row[3 * x + 2] = char(color.red);
  }
  std::string frame;
  frame.reserve(row_bytes * std::size_t(height));
  // Every row is the same, so the bottom-up order needs no care.
  for (int y = 0; y < height; ++y) frame += row;
  return frame;
}

// The tone cut into one chunk a frame, so that audio and video stay interleaved.
std::vector<std::string> ToneChunks(int frames, int fps) {
  // The tone spans frames times 8000 over fps samples: 3 frames at 7 fps give 24000 / 7 = 3428.
  const auto samples =
      ToneSamples(int(std::int64_t(frames) * kAudioSampleRate / fps), kAudioSampleRate);
  const std::string bytes = PcmBytes(samples);
  std::vector<std::string> chunks;
  for (int k = 0; k < frames; ++k) {
    // Each boundary is worked out from k by integer division, so chunks differ by at most one
    // sample yet tile the tone exactly: at 7 fps the cuts fall at samples 0, 1142, 2285 and 3428,
    // giving 1142, 1143 and 1143 samples.
    const std::size_t begin = std::size_t(std::int64_t(k) * kAudioSampleRate / fps) * 2;
    const std::size_t end = std::size_t(std::int64_t(k + 1) * kAudioSampleRate / fps) * 2;
    chunks.push_back(bytes.substr(begin, end - begin));
  }
  return chunks;
}

}  // namespace

// Frame 1 has hue 137, sector 2.28, so case 2 with rising round(255 × 0.28) = 72 gives {0, 255,
// 72}; the first 360 frames all get different hues.
Rgb RawAviFrameColor(int frame) {
  // Hue steps of 137 degrees (prime to 360) at full saturation.
  const int hue = int(std::int64_t(frame) * 137 % 360);
  const double sector = hue / 60.0;
  const auto rising = std::uint8_t(std::lround(255 * (sector - std::floor(sector))));
  const auto falling = std::uint8_t(255 - rising);
  switch (int(sector)) {
    case 0:
      return {255, rising, 0};
    case 1:
      return {falling, 255, 0};
    case 2:
      return {0, 255, rising};
    case 3:
      return {0, falling, 255};
    case 4:
      return {rising, 0, 255};
    default:
      return {255, 0, falling};
  }
}

std::string RawAvi(int width, int height, int frames, int fps, bool with_audio) {
  AviVideo video{width, height, fps, {}, {}};
  for (int k = 0; k < frames; ++k)
    video.frames.push_back(SolidFrame(width, height, RawAviFrameColor(k)));
  // With audio, the tone is cut into exactly one chunk per frame, as AviFile needs.
  return AviFile(video, with_audio ? ToneChunks(frames, fps) : std::vector<std::string>{});
}

std::string AviWithUnknownVideoCodec(int frames) {
  // Each frame is 256 bytes all set to 0x5A + k, so frames differ, and that size, not 32 × 24 × 3,
  // goes into the headers.
  AviVideo video{32, 24, 10, "QZX9", {}};
  for (int k = 0; k < frames; ++k) video.frames.push_back(std::string(256, char(0x5A + k)));
  return AviFile(video, {});
}

}  // namespace orvessa::media_fixtures
