/*
 * Checks DisplayAvailable, which decides from environment variables whether a display can be
 * reached. A non-empty QT_QPA_PLATFORM decides which display variable counts. In the cases, empty
 * values count as unset, offscreen and vnc need no display variable at all, and the list
 * "wayland;xcb" is accepted with only WAYLAND_DISPLAY set.
 */
#include "app/display_check.h"

#include <gtest/gtest.h>

#include <map>

namespace orvessa::app {
namespace {

using Environment = std::map<std::string, std::string>;

// The lambda captures the map by reference. That holds here because the map outlives this call.
bool AvailableWith(const Environment& variables) {
  return DisplayAvailable([&](const std::string& name) -> std::optional<std::string> {
    const auto found = variables.find(name);
    if (found == variables.end()) return std::nullopt;
    return found->second;
  });
}

TEST(DisplayCheck, TheChosenPlatformDecidesWhichDisplayCounts) {
  const struct {
    Environment environment;
    bool available;
  } cases[] = {
      {{}, false},
      {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, false},
      {{{"DISPLAY", ":0"}}, true},
      {{{"WAYLAND_DISPLAY", "wayland-0"}}, true},
      {{{"QT_QPA_PLATFORM", "offscreen"}}, true},
      {{{"QT_QPA_PLATFORM", "vnc:size=800x600"}}, true},
      {{{"QT_QPA_PLATFORM", ""}, {"DISPLAY", ":1"}}, true},
      {{{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-0"}}, false},
      {{{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":0"}}, true},
      {{{"QT_QPA_PLATFORM", "wayland-egl"}, {"DISPLAY", ":0"}}, false},
      {{{"QT_QPA_PLATFORM", "wayland;xcb"}, {"WAYLAND_DISPLAY", "w"}}, true},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(AvailableWith(test.environment), test.available)
        << testing::PrintToString(test.environment);
  }
}

}  // namespace
}  // namespace orvessa::app
