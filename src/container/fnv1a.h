#pragma once

#include <cstdint>
#include <string_view>

namespace orvessa::container {

// 32-bit FNV-1a: the same value on every machine and standard library, unlike std::hash, so
// that what is derived from it (scramble keys, shortened file names) is reproducible.
constexpr std::uint32_t Fnv1a32(std::string_view bytes) {
  std::uint32_t hash = 2166136261u;
  for (const char c : bytes) {
    hash ^= static_cast<std::uint8_t>(c);
    hash *= 16777619u;
  }
  return hash;
}

}  // namespace orvessa::container
