#pragma once

#include <cstdint>
#include <optional>

namespace orvessa::app {

// Keeps the desktop's screen saver away while the presentation plays, through the session
// bus's org.freedesktop.ScreenSaver service when there is one.
class ScreenSaverInhibitor {
 public:
  ScreenSaverInhibitor() = default;
  ~ScreenSaverInhibitor() { Uninhibit(); }
  ScreenSaverInhibitor(const ScreenSaverInhibitor&) = delete;
  ScreenSaverInhibitor& operator=(const ScreenSaverInhibitor&) = delete;

  void Inhibit();
  void Uninhibit();

 private:
  std::optional<std::uint32_t> cookie_;
};

}  // namespace orvessa::app
