#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvessa::media_fixtures {

// Little-endian fields and chunks of the RIFF family (WAVE, AVI).

void AppendU16(std::string& out, std::uint32_t value);
void AppendU32(std::string& out, std::uint32_t value);

// A chunk: four-character code, size, body, and a pad byte when the body is odd.
std::string RiffChunk(std::string_view fourcc, std::string_view body);

// A "RIFF" or "LIST" chunk whose body begins with its form type.
std::string RiffList(std::string_view list_fourcc, std::string_view form, std::string_view body);

// The 16-byte fmt body of a PCM WAVEFORMAT, mono, 16 bits.
std::string MonoPcmFormat(int sample_rate);

}  // namespace orvessa::media_fixtures
