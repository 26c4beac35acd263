#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvessa::media_fixtures {

// `count` samples of the fixtures' sine tone at half of full scale.
std::vector<std::int16_t> ToneSamples(int count, int sample_rate);

// The samples as 16-bit little-endian bytes.
std::string PcmBytes(const std::vector<std::int16_t>& samples);

}  // namespace orvessa::media_fixtures
