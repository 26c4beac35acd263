#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orvessa::app {

struct DisplayMode {
  int width = 0;
  int height = 0;
  int bits_per_pixel = 32;
  int refresh_hz = 60;
};

// "%dx%d %d Colors %d Hertz" with 2 to the power of (bits per pixel modulo 32) as the colour
// count, so a 32-bit mode has 1 colour.
std::string DisplayModeText(const DisplayMode& mode);

// The modes a presentation may pick from: the real screen's mode, then the classic 640 x 480,
// 800 x 600 and 1024 x 768 at 32 bits and 60 Hz. Picking one never touches the real screen.
std::vector<DisplayMode> VirtualDisplayModes(const DisplayMode& real_screen);

// The display mode the presentation runs in. Nothing here touches the real screen: a selected
// mode is only recorded.
struct DisplayModeState {
  std::vector<std::string> mode_list;
  int startup_index = -1;  // the mode in force at start-up, -1 when not listed
  int current_index = -1;
  bool selected = false;  // a mode was selected at start-up: shutdown goes back

  void Restore() {
    if (selected) current_index = startup_index;
  }
};

// The texts of `modes`, in order.
std::vector<std::string> DisplayModeList(const std::vector<DisplayMode>& modes);

// Index of the last entry equal to `current`, -1 when none.
int StartupModeIndex(const std::vector<std::string>& mode_list, std::string_view current);

enum class ModeSelection {
  kSwitched,     // `index` is the mode now in force
  kExactFailed,  // the wanted mode is listed but could not be set: no message
  kNoneFound,    // no listed mode could be set: the warn switch decides
};

struct DisplayModeChoice {
  ModeSelection outcome = ModeSelection::kNoneFound;
  std::size_t index = 0;
};

// The order of attempts for a wanted mode text: the entry equal to it in any letter case; else
// every entry beginning with its text up to the second blank (width, height, colours), then up
// to the first blank (width and height), in list order, letter case mattering. A text with too
// few blanks gives an empty prefix, which every entry begins with. `try_switch` says whether
// entry i could be set.
DisplayModeChoice SelectDisplayMode(const std::vector<std::string>& mode_list,
                                    std::string_view wanted,
                                    const std::function<bool(std::size_t)>& try_switch);

}  // namespace orvessa::app
