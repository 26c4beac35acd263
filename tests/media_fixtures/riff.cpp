/*
 * Writes little-endian 16- and 32-bit fields, size-prefixed RIFF chunks and the 16-byte fmt body
 * of mono 16-bit PCM that the WAVE writers use.
 */
#include "media_fixtures/riff.h"

namespace orvessa::media_fixtures {

void AppendU16(std::string& out, std::uint32_t value) {
  out.push_back(char(value & 0xFF));
  out.push_back(char((value >> 8) & 0xFF));
}

void AppendU32(std::string& out, std::uint32_t value) {
  AppendU16(out, value & 0xFFFF);
  AppendU16(out, value >> 16);
}

std::string RiffChunk(std::string_view fourcc, std::string_view body) {
  std::string chunk(fourcc);
  AppendU32(chunk, std::uint32_t(body.size()));
  chunk += body;
  // The pad byte keeps the next chunk at an even offset; the size field still records the unpadded
  // body length.
  if (body.size() % 2) chunk.push_back('\0');
  return chunk;
}

std::string RiffList(std::string_view list_fourcc, std::string_view form, std::string_view body) {
  std::string typed(form);
  typed += body;
  return RiffChunk(list_fourcc, typed);
}

std::string MonoPcmFormat(int sample_rate) {
  std::string format;
  AppendU16(format, 1);  // WAVE_FORMAT_PCM
  AppendU16(format, 1);
  AppendU32(format, std::uint32_t(sample_rate));
  // Byte rate is two bytes per mono 16-bit sample, and the next two fields are block align 2 and
  // 16 bits a sample.
  AppendU32(format, std::uint32_t(sample_rate * 2));
  AppendU16(format, 2);
  AppendU16(format, 16);
  return format;
}

}  // namespace orvessa::media_fixtures
