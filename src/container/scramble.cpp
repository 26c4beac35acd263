/*
 * Scrambles container text by adding the key to every byte modulo 256 and unscrambles by adding
 * its negation; the twice variants use double the key in both directions.
 */
#include "container/scramble.h"

namespace orvessa::container {
namespace {

std::string AddToEachByte(std::string_view text, std::uint8_t amount) {
  std::string out(text);
  // The sum wraps in eight bits: byte 0xFD plus key 7 gives 0x04, and adding 249, which is -7 in
  // eight bits, restores 0xFD.
  for (char& c : out) c = static_cast<char>(static_cast<std::uint8_t>(c) + amount);
  return out;
}

}  // namespace

std::string ScrambleText(std::string_view text, ScrambleKey key) {
  return AddToEachByte(text, key.value);
}

std::string UnscrambleText(std::string_view text, ScrambleKey key) {
  return AddToEachByte(text, static_cast<std::uint8_t>(-key.value));
}

std::string ScrambleTwice(std::string_view text, ScrambleKey key) {
  return AddToEachByte(text, static_cast<std::uint8_t>(2 * key.value));
}

std::string UnscrambleTwice(std::string_view text, ScrambleKey key) {
  return AddToEachByte(text, static_cast<std::uint8_t>(-2 * key.value));
}

}  // namespace orvessa::container
