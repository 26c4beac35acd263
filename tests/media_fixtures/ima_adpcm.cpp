/*
 * Encodes 16-bit mono samples as IMA ADPCM blocks. ImaState holds the predictor and step index,
 * and its Encode chooses each 4-bit code while updating both exactly as a decoder would, so the
 * decoded samples follow the encoder's own reconstruction. Each block restarts the predictor at
 * its first sample, written as-is into the header, while the step index carries on from the block
 * before and is written there too.
 */
#include "media_fixtures/ima_adpcm.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "media_fixtures/riff.h"

namespace orvessa::media_fixtures {
namespace {

// The 89 IMA step sizes, indexed by the state's index, which is kept within 0 to 88.
constexpr std::array<int, 89> kStepSizes = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,   21,    23,
    25,    28,    31,    34,    37,    41,    45,    50,    55,    60,    66,   73,    80,
    88,    97,    107,   118,   130,   143,   157,   173,   190,   209,   230,  253,   279,
    307,   337,   371,   408,   449,   494,   544,   598,   658,   724,   796,  876,   963,
    1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,  2272,  2499,  2749, 3024,  3327,
    3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,  9493, 10442, 11487,
    12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

// The index change for each code; the sign bit 8 has no effect, codes 0 to 3 step down by one and
// 4 to 7 step up by 2 to 8.
constexpr std::array<int, 16> kIndexChanges = {-1, -1, -1, -1, 2, 4, 6, 8,
                                               -1, -1, -1, -1, 2, 4, 6, 8};

// The predictor and step index that encoder and decoder both track.
struct ImaState {
  int predictor = 0;
  int index = 0;

  // Picks the code nearest to the sample and moves on exactly as a decoder will.
  int Encode(int sample) {
    const int step = kStepSizes[std::size_t(index)];
    int difference = sample - predictor;
    int code = 0;
    if (difference < 0) {
      code = 8;
      difference = -difference;
    }
    // Starting at step / 8 and adding the shifted parts matches the decoder's sum, so the
    // predictor equals what a decoder will rebuild.
    int reconstructed = step >> 3;
    for (int bit = 4, part = step; bit; bit >>= 1, part >>= 1) {
      if (difference >= part) {
        code |= bit;
        difference -= part;
        reconstructed += part;
      }
    }
    // The predictor is kept within the 16-bit range, as a decoder clamps it.
    predictor = std::clamp(predictor + (code & 8 ? -reconstructed : reconstructed), -32768, 32767);
    index = std::clamp(index + kIndexChanges[std::size_t(code)], 0, 88);
    return code;
  }
};

}  // namespace

std::string ImaAdpcmEncode(const std::vector<std::int16_t>& samples, int block_align) {
  // A block_align of 256 holds 505 samples: one in the header and 504 in 252 code bytes.
  const std::size_t per_block = std::size_t(ImaSamplesPerBlock(block_align));
  if (samples.size() % per_block) throw std::invalid_argument("not a whole number of blocks");
  std::string out;
  ImaState state;
  for (std::size_t first = 0; first < samples.size(); first += per_block) {
    // The predictor restarts at the stored sample; the index is not reset.
    state.predictor = samples[first];
    AppendU16(out, std::uint16_t(samples[first]));
    out.push_back(char(state.index));
    out.push_back('\0');
    // per_block - 1 is always even, so the pair's second sample stays inside the block.
    for (std::size_t i = first + 1; i < first + per_block; i += 2) {
      const int low = state.Encode(samples[i]);
      const int high = state.Encode(samples[i + 1]);
      out.push_back(char(low | high << 4));
    }
  }
  return out;
}

}  // namespace orvessa::media_fixtures
