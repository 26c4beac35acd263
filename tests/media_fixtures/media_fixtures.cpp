/*
 * Builds playable WAVE and MIDI files in memory from the shared sine tone. The PCM and IMA ADPCM
 * writers generate samples with ToneSamples, then WaveFile wraps a format body, an optional fact
 * body and the sample data in RIFF chunks using the RIFF helpers. The MIDI writer assembles one
 * track of tempo, program and note events with its own big-endian and variable-length number
 * encoders, then puts the MThd header and the MTrk length in front.
 */
#include "media_fixtures/media_fixtures.h"

#include <algorithm>
#include <array>

#include "media_fixtures/ima_adpcm.h"
#include "media_fixtures/riff.h"
#include "media_fixtures/tone.h"

namespace orvessa::media_fixtures {
namespace {

constexpr int kAdpcmSampleRate = 8000;
constexpr int kAdpcmBlockAlign = 256;  // what Windows' own encoder uses at 8000 Hz mono

// Multiplies in 64 bits so duration_ms * sample_rate cannot overflow int, then truncates toward
// zero; 700 ms at 22050 Hz gives 15435 samples.
int SampleCount(int duration_ms, int sample_rate) {
  return int(std::int64_t(duration_ms) * sample_rate / 1000);
}

std::string WaveFile(std::string_view format, std::string_view fact, std::string_view data) {
  std::string body = RiffChunk("fmt ", format);
  // PCM passes an empty fact body, so only ADPCM files get a fact chunk between fmt and data.
  if (!fact.empty()) body += RiffChunk("fact", fact);
  body += RiffChunk("data", data);
  return RiffList("RIFF", "WAVE", body);
}

void AppendBigEndian(std::string& out, std::uint32_t value, int bytes) {
  // Writes the low `bytes` bytes of value, most significant first; any higher bits are dropped.
  for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) out.push_back(char(value >> shift));
}

void AppendVariableLength(std::string& out, std::uint32_t value) {
  // MIDI variable-length quantity: 7 bits per byte, most significant group first, and every byte
  // but the last has its high bit set. For 250 (0xFA) the low group is 0x7A, then 1 becomes 0x81,
  // giving 0x81 0x7A; zero gives the single byte 0x00.
  std::string groups(1, char(value & 0x7F));
  while (value >>= 7) groups.insert(groups.begin(), char(0x80 | (value & 0x7F)));
  out += groups;
}

}  // namespace

std::string PcmWav(int duration_ms, int sample_rate) {
  const auto samples = ToneSamples(SampleCount(duration_ms, sample_rate), sample_rate);
  return WaveFile(MonoPcmFormat(sample_rate), {}, PcmBytes(samples));
}

std::string ImaAdpcmWav(int duration_ms) {
  const int per_block = ImaSamplesPerBlock(kAdpcmBlockAlign);
  // Rounds the sample count up to whole blocks so the encoder only gets full blocks; with 505
  // samples a block, 1000 ms is 8000 samples, 16 blocks, 8080 samples.
  const int blocks = (SampleCount(duration_ms, kAdpcmSampleRate) + per_block - 1) / per_block;
  const auto samples = ToneSamples(blocks * per_block, kAdpcmSampleRate);

  std::string format;
  AppendU16(format, 0x11);  // WAVE_FORMAT_IMA_ADPCM
  AppendU16(format, 1);
  AppendU32(format, kAdpcmSampleRate);
  // Average bytes per second: blocks per second times the bytes in a block.
  AppendU32(format, kAdpcmSampleRate * kAdpcmBlockAlign / per_block);
  AppendU16(format, kAdpcmBlockAlign);
  // 4 bits a sample; the 2-byte extra field after it carries the samples per block.
  AppendU16(format, 4);
  AppendU16(format, 2);  // size of the extra field that follows
  AppendU16(format, std::uint32_t(per_block));
  std::string fact;
  // The fact count covers the filled-up last block as well, matching what the data chunk decodes
  // to.
  AppendU32(fact, std::uint32_t(samples.size()));
  return WaveFile(format, fact, ImaAdpcmEncode(samples, kAdpcmBlockAlign));
}

std::string MidiFile(int duration_ms) {
  // 500 ticks a quarter note at 500000 us a quarter note: one tick is one millisecond.
  constexpr int kTicksPerQuarter = 500;
  constexpr std::uint32_t kMicrosecondsPerQuarter = 500000;
  constexpr int kNoteMs = 250;
  constexpr std::array<int, 4> kChord = {60, 64, 67, 72};

  std::string track;
  AppendVariableLength(track, 0);
  track += "\xFF\x51\x03";
  AppendBigEndian(track, kMicrosecondsPerQuarter, 3);
  AppendVariableLength(track, 0);
  track += std::string("\xC0\x00", 2);  // acoustic grand piano
  // Each note lasts 250 ms and the keys cycle through the chord; 600 ms gives keys 60, 64, 67
  // lasting 250, 250 and 100 ticks, so the last release lands exactly on duration_ms.
  for (int start = 0, note = 0; start < duration_ms; start += kNoteMs, ++note) {
    const int key = kChord[std::size_t(note) % kChord.size()];
    AppendVariableLength(track, 0);
    track += {'\x90', char(key), '\x64'};
    // The delta before the note-off is the note's length; one tick is one millisecond at this
    // tempo and division.
    AppendVariableLength(track, std::uint32_t(std::min(kNoteMs, duration_ms - start)));
    track += {'\x80', char(key), '\x40'};
  }
  AppendVariableLength(track, 0);
  track += std::string("\xFF\x2F\x00", 3);

  std::string file = "MThd";
  // Header length 6, then format, track count 1 and ticks per quarter note.
  AppendBigEndian(file, 6, 4);
  AppendBigEndian(file, 0, 2);  // format 0
  AppendBigEndian(file, 1, 2);
  AppendBigEndian(file, kTicksPerQuarter, 2);
  file += "MTrk";
  AppendBigEndian(file, std::uint32_t(track.size()), 4);
  return file + track;
}

}  // namespace orvessa::media_fixtures
