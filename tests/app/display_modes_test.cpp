/*
 * Tests the display-mode helpers: a mode turned into text, the virtual list that puts the real
 * screen first, finding the startup mode's text, choosing a mode for a wanted text with fallbacks,
 * and restoring. SelectDisplayMode gets a setter callback, so each case can record every index
 * tried and refuse the ones it lists.
 */
#include "app/display_modes.h"

#include <gtest/gtest.h>

namespace orvessa::app {
namespace {

// The depth is reduced modulo 32 before the power of two. So 32 becomes 2^0 = 1 colour, 16 gives
// 2^16 = 65536, and 8 gives 256.
TEST(DisplayModes, TextCountsColoursAsTwoToTheDepthModulo32) {
  EXPECT_EQ(DisplayModeText({800, 600, 32, 60}), "800x600 1 Colors 60 Hertz");
  EXPECT_EQ(DisplayModeText({800, 600, 16, 75}), "800x600 65536 Colors 75 Hertz");
  EXPECT_EQ(DisplayModeText({640, 480, 8, 60}), "640x480 256 Colors 60 Hertz");
}

TEST(DisplayModes, VirtualListStartsWithTheRealScreen) {
  // The real screen's mode comes first. It is followed by 640x480, 800x600 and 1024x768, each at
  // the real screen's depth and rate.
  const auto list = DisplayModeList(VirtualDisplayModes({1920, 1080, 32, 60}));
  EXPECT_EQ(list,
            (std::vector<std::string>{"1920x1080 1 Colors 60 Hertz", "640x480 1 Colors 60 Hertz",
                                      "800x600 1 Colors 60 Hertz", "1024x768 1 Colors 60 Hertz"}));
  EXPECT_EQ(StartupModeIndex(list, "1920x1080 1 Colors 60 Hertz"), 0);
  // The whole text must match, so a rate of 75 instead of 60 gives -1.
  EXPECT_EQ(StartupModeIndex(list, "1920x1080 1 Colors 75 Hertz"), -1);
  // A real screen that is also a classic mode is found at its last place.
  const auto twice = DisplayModeList(VirtualDisplayModes({800, 600, 32, 60}));
  // With an 800x600 screen the same text stands at index 0 and at index 2. The answer 2 shows the
  // search keeps the last match.
  EXPECT_EQ(StartupModeIndex(twice, "800x600 1 Colors 60 Hertz"), 2);
}

TEST(DisplayModes, SelectionOrder) {
  const std::vector<std::string> list = {
      "1280x1024 1 Colors 60 Hertz",    // 0
      "800x600 65536 Colors 75 Hertz",  // 1
      "800x600 1 Colors 60 Hertz",      // 2
      "800x600 65536 Colors 85 Hertz",  // 3
      "640x480 256 Colors 60 Hertz",    // 4
  };
  // Each case holds the wanted text, the indices whose setting fails, and the expected outcome and
  // index.
  struct Case {
    const char* why;
    const char* wanted;
    std::vector<std::size_t> cannot_set;
    ModeSelection outcome;
    std::size_t index;
  } cases[] = {
      {"listed, in another letter case",
       "800X600 1 colors 60 hertz",
       {},
       ModeSelection::kSwitched,
       2},
      {"listed but refused: no other attempt",
       "800x600 1 Colors 60 Hertz",
       {2},
       ModeSelection::kExactFailed,
       2},
      {"another refresh rate: first mode of that size and colours",
       "800x600 65536 Colors 60 Hertz",
       {},
       ModeSelection::kSwitched,
       1},
      {"the first of them that can be set",
       "800x600 65536 Colors 60 Hertz",
       {1},
       ModeSelection::kSwitched,
       3},
      {"other colours: first mode of that size",
       "800x600 256 Colors 60 Hertz",
       {},
       ModeSelection::kSwitched,
       1},
      {"prefixes compare letter case",
       "800X600 256 Colors 60 Hertz",
       {},
       ModeSelection::kNoneFound,
       0},
      {"no blank: empty prefixes match every mode", "1024x768", {0}, ModeSelection::kSwitched, 1},
      {"one blank: the colour prefix is empty", "1920x1080 1", {}, ModeSelection::kSwitched, 0},
      {"nothing of that size", "1920x1080 1 Colors 60 Hertz", {}, ModeSelection::kNoneFound, 0},
      {"nothing can be set",
       "800x600 65536 Colors 60 Hertz",
       {0, 1, 2, 3, 4},
       ModeSelection::kNoneFound,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    std::vector<std::size_t> tried;
    // The setter records each index it is asked for and reports success unless that index is
    // listed in cannot_set. That makes tried.back() the last attempt.
    const auto choice = SelectDisplayMode(list, c.wanted, [&](std::size_t i) {
      tried.push_back(i);
      return std::find(c.cannot_set.begin(), c.cannot_set.end(), i) == c.cannot_set.end();
    });
    EXPECT_EQ(choice.outcome, c.outcome);
    // The index is checked only when there is an outcome to point at: a switch, or an exact match
    // that could not be set.
    if (c.outcome != ModeSelection::kNoneFound) {
      EXPECT_EQ(choice.index, c.index);
    }
    if (c.outcome == ModeSelection::kSwitched) {
      // The last index tried must be the one reported, so no attempt follows the successful one.
      EXPECT_EQ(tried.back(), c.index);
    }
  }
}

TEST(DisplayModes, RestoreGoesBackOnlyAfterASelection) {
  DisplayModeState state;
  state.startup_index = 0;
  state.current_index = 3;
  // selected is still false, so Restore leaves current_index at 3. Once selected is set, it
  // returns to the startup index 0.
  state.Restore();
  EXPECT_EQ(state.current_index, 3);
  state.selected = true;
  state.Restore();
  EXPECT_EQ(state.current_index, 0);
}

}  // namespace
}  // namespace orvessa::app
