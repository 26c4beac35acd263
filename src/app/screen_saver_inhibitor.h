#pragma once

#include <cstdint>
#include <future>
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

  // Asks on a thread: connecting to the session bus (or finding there is none) and the
  // service's answer take milliseconds that the start-up does not wait for.
  void Inhibit();
  // Waits for the answer to Inhibit first.
  void Uninhibit();

 private:
  std::future<std::optional<std::uint32_t>> cookie_;
};

}  // namespace orvessa::app
