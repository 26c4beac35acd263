#pragma once

#include <future>

namespace orvessa::app {

// Work that Qt does on the main thread the first time it is needed, done on the other core while
// the player loads; made once the application object exists, and ended before it ends (its
// destruction waits). What it makes is shared by all threads:
// - the font list, which Qt makes from fontconfig's with the first text it lays out;
// - the session bus connection, which Qt's accessibility bridge makes when the first window is
//   given a title (not offscreen, where there is no bridge). With no bus to be found, the bus
//   library first tries to start one, and that is mostly waiting.
class QtWarmUp {
 public:
  QtWarmUp();

 private:
  std::future<void> font_list_;
  std::future<void> session_bus_;
};

}  // namespace orvessa::app
