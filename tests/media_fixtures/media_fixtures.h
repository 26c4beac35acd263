#pragma once

#include <cstdint>
#include <string>

namespace orvessa::media_fixtures {

// Small media files for the playback tests, written at test time so that no binary media
// lives in the repository. Each function returns the whole file.

// The tone that every audio writer uses, loud enough to tell from silence.
inline constexpr int kToneHz = 440;

// A RIFF WAVE file of 16-bit mono PCM holding the tone.
std::string PcmWav(int duration_ms, int sample_rate = 8000);

// A RIFF WAVE file of 4-bit IMA ADPCM (format tag 0x11), mono at 8000 Hz, encoding the tone.
// The last block is filled up with the tone, so the file may run up to one block (63 ms) long.
std::string ImaAdpcmWav(int duration_ms);

// A standard MIDI file, format 0, at an explicit tempo: piano notes from the start until
// `duration_ms`, when the last one is released and the track ends.
std::string MidiFile(int duration_ms);

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The solid colour of frame `frame` of RawAvi: consecutive frames have far-apart hues, and
// the first 360 frames all differ.
Rgb RawAviFrameColor(int frame);

// An AVI of uncompressed 24-bit frames, each one solid RawAviFrameColor(k); with `with_audio`,
// a 16-bit mono PCM track of the tone at 8000 Hz interleaved frame by frame.
std::string RawAvi(int width, int height, int frames, int fps, bool with_audio = false);

// An AVI of 32x24 frames at 10 fps in a video format no decoder knows, without audio: a file
// nothing can play.
std::string AviWithUnknownVideoCodec(int frames);

}  // namespace orvessa::media_fixtures
