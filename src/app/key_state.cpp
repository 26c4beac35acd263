/*
 * Keeps one atomic byte per virtual key from 1 to 255, holding a down bit and a toggle bit; codes
 * outside that range are ignored.
 */
#include "app/key_state.h"

namespace orvessa::app {

void KeyStateTable::Press(int virtual_key) {
  if (!Valid(virtual_key)) return;
  auto& key = keys_[static_cast<std::size_t>(virtual_key)];
  // A held key repeats its press; only the first one toggles.
  if (key.load() & kDown) return;
  // The toggle flips and the down bit is set in one store.
  key.store(static_cast<std::uint8_t>((key.load() ^ kToggled) | kDown));
}

void KeyStateTable::Release(int virtual_key) {
  if (!Valid(virtual_key)) return;
  auto& key = keys_[static_cast<std::size_t>(virtual_key)];
  // Only the down bit is cleared; the toggle survives the release.
  key.store(static_cast<std::uint8_t>(key.load() & ~kDown));
}

void KeyStateTable::ReleaseAll() {
  for (int key = 1; key < 256; ++key) Release(key);
}

bool KeyStateTable::IsDown(int virtual_key) const {
  return Valid(virtual_key) && (keys_[static_cast<std::size_t>(virtual_key)].load() & kDown);
}

int KeyStateTable::State(int virtual_key) const {
  if (!Valid(virtual_key)) return 0;
  const std::uint8_t key = keys_[static_cast<std::size_t>(virtual_key)].load();
  // Down and toggled gives 0x8001, read as signed -32767; down only gives -32768; up and toggled
  // gives 1.
  return static_cast<std::int16_t>(((key & kDown) ? 0x8000 : 0) | (key & kToggled));
}

}  // namespace orvessa::app
