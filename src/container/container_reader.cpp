#include "container/container_reader.h"

#include <cstddef>

#include "container/container_error.h"

namespace orvessa::container {
namespace {

constexpr std::string_view kMagic = "KVC";
constexpr std::size_t kSeparatorSize = 10;
constexpr std::size_t kStrayZeroOffset = 7;

// The first character of the byte's decimal notation, as the separator test compares it.
char LeadingDigit(std::uint8_t byte) {
  while (byte >= 10) byte /= 10;
  return static_cast<char>('0' + byte);
}

// Lenient on purpose: the even places accept any byte written 1, 1x or 1xx, not only 01.
bool BeginsSeparator(std::string_view data, std::size_t pos) {
  if (data.size() - pos < kSeparatorSize) return false;
  for (std::size_t j = 0; j < kSeparatorSize; ++j) {
    const char wanted = j % 2 == 0 ? '0' : '1';
    if (LeadingDigit(static_cast<std::uint8_t>(data[pos + j])) != wanted) return false;
  }
  return true;
}

bool BeginsWithMagic(std::string_view field, ScrambleKey key) {
  return field.size() >= kMagic.size() &&
         UnscrambleText(field.substr(0, kMagic.size()), key) == kMagic;
}

}  // namespace

ScrambleKey FindScrambleKey(std::string_view container) {
  if (container.size() > kMagic.size()) {
    for (std::uint8_t k = 1; k <= kLastScrambleKey; ++k) {
      if (BeginsWithMagic(container, ScrambleKey{k})) return ScrambleKey{k};
    }
  }
  throw ContainerError("");
}

ContainerInfo ReadContainer(std::string_view container, FieldHandler& handler) {
  ContainerInfo info;
  info.key = FindScrambleKey(container);
  info.magic_fourth_byte = static_cast<std::uint8_t>(container[kMagic.size()] - info.key.value);

  int number = -1;
  std::size_t field_start = 0;
  for (std::size_t pos = 0; pos < container.size(); ++pos) {
    if (container[pos] != '\0') continue;
    const bool separator = BeginsSeparator(container, pos);
    // Only a bare zero fails here: a separator that starts at offset 7 is a legal field end.
    if (pos == kStrayZeroOffset && !separator) throw ContainerError("");
    if (!separator) continue;

    const std::string_view field = container.substr(field_start, pos - field_start);
    ++number;
    if (number == 0 && !BeginsWithMagic(field, info.key)) throw ContainerError("");
    handler.DispatchField(field, number);
    pos += kSeparatorSize - 1;
    field_start = pos + 1;
  }
  return info;
}

}  // namespace orvessa::container
