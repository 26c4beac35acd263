#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvessa::media_fixtures {

// Mono IMA ADPCM as WAVE files hold it (format tag 0x11): blocks of `block_align` bytes, each a
// header with the first sample and the step index, then two 4-bit codes a byte, low nibble first.

inline constexpr int ImaSamplesPerBlock(int block_align) {
  return (block_align - 4) * 2 + 1;
}

// Encodes whole blocks: the number of samples must be a multiple of ImaSamplesPerBlock.
std::string ImaAdpcmEncode(const std::vector<std::int16_t>& samples, int block_align);

}  // namespace orvessa::media_fixtures
