#pragma once

#include <cstdint>
#include <string_view>

#include "container/scramble.h"

namespace orvessa::container {

// Receives the fields of a container in order. `raw` is the field as stored (still scrambled)
// and a view into the container; `number` is the running field number, which the handler may
// change so that the next field takes the number after it.
class FieldHandler {
 public:
  virtual ~FieldHandler() = default;
  virtual void DispatchField(std::string_view raw, int& number) = 0;
};

inline constexpr std::uint8_t kLastScrambleKey = 99;

struct ContainerInfo {
  ScrambleKey key;
  // The magic field's fourth byte, unscrambled; kept though nothing interprets it.
  std::uint8_t magic_fourth_byte = 0;
};

// The first key from 1 to 99 under which the container begins with "KVC" followed by a fourth
// byte. Throws ContainerError with an empty message when there is none.
ScrambleKey FindScrambleKey(std::string_view container);

// Finds the key, then cuts the container into fields and hands each one to `handler`. Throws
// ContainerError with an empty message for a bad key, magic or stray zero byte at offset 7;
// whatever the handler throws passes through.
ContainerInfo ReadContainer(std::string_view container, FieldHandler& handler);

}  // namespace orvessa::container
