#pragma once

#include <array>
#include <atomic>
#include <cstdint>

namespace orvessa::app {

// Virtual-key codes of the mouse buttons, as scripts ask for them.
inline constexpr int kVkLeftButton = 0x01;
inline constexpr int kVkRightButton = 0x02;
inline constexpr int kVkMiddleButton = 0x04;

// The up/down and toggle state of every virtual key, as the player saw the events; read from
// any thread.
class KeyStateTable {
 public:
  void Press(int virtual_key);
  void Release(int virtual_key);
  // Everything up.
  void ReleaseAll();

  bool IsDown(int virtual_key) const;
  // Signed 16 bits: the top bit while down, bit 0 flipped by every press.
  int State(int virtual_key) const;

 private:
  static constexpr std::uint8_t kDown = 0x80;
  static constexpr std::uint8_t kToggled = 0x01;
  static bool Valid(int virtual_key) { return virtual_key > 0 && virtual_key < 256; }

  std::array<std::atomic<std::uint8_t>, 256> keys_{};
};

}  // namespace orvessa::app
