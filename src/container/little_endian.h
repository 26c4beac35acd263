/*
 * Converts unsigned integers to and from little-endian bytes, with the lowest byte at the lowest
 * address.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace orvessa::container {

// Callers check the bounds first; these only assemble and split the bytes.
template <typename Unsigned>
Unsigned LoadLittleEndian(const char* bytes) {
  Unsigned value = 0;
  // Walks from the last byte down so that each shift moves the bytes already read upward: bytes 34
  // 12 give 0x1234.
  for (std::size_t i = sizeof(Unsigned); i-- > 0;) {
    // The cast trims the shift back to Unsigned, because small types are promoted to int first.
    value = static_cast<Unsigned>(value << 8) | static_cast<std::uint8_t>(bytes[i]);
  }
  return value;
}

template <typename Unsigned>
void StoreLittleEndian(char* bytes, Unsigned value) {
  for (std::size_t i = 0; i < sizeof(Unsigned); ++i) {
    bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  }
}

template <typename Unsigned>
void AppendLittleEndian(std::string& out, Unsigned value) {
  char bytes[sizeof(Unsigned)];
  StoreLittleEndian(bytes, value);
  out.append(bytes, sizeof(Unsigned));
}

}  // namespace orvessa::container
