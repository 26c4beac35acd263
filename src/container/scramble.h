#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvessa::container {

// The container's per-byte additive scramble. The key is a value, not a global, so that the
// loader and script commands that unscramble with a key of their own cannot disturb each other.
struct ScrambleKey {
  std::uint8_t value = 0;
};

// Script arguments of the object operations that set event scripts (71 to 78) are stored
// scrambled with this fixed key, whatever key the container has; the player unscrambles them
// with it and the packer, or an author writing such a line by hand, scrambles them with it.
inline constexpr ScrambleKey kScriptArgumentKey{7};

std::string ScrambleText(std::string_view text, ScrambleKey key);
std::string UnscrambleText(std::string_view text, ScrambleKey key);

// The "double" encoding of a few page and object fields: the key applied twice.
std::string ScrambleTwice(std::string_view text, ScrambleKey key);
std::string UnscrambleTwice(std::string_view text, ScrambleKey key);

}  // namespace orvessa::container
