/*
 * Builds and matches the texts that name display modes: size, colour count and refresh rate. The
 * virtual list starts with the real screen and adds three fixed modes. A wanted mode is matched
 * exactly first, then by shorter prefixes, and each candidate is tried through the caller's switch
 * callback.
 */
#include "app/display_modes.h"

#include <cstdint>

#include "text/ascii_case.h"

namespace orvessa::app {
namespace {

// The wanted text before its n-th blank; empty when it has fewer blanks.
std::string_view BeforeNthBlank(std::string_view text, int n) {
  // Counts blanks from the start. With n = 2, "800x600 65536 Colors" gives "800x600 65536", while
  // "800x600" gives the empty text.
  std::size_t at = std::string_view::npos;
  for (int found = 0; found < n; ++found) {
    at = text.find(' ', at == std::string_view::npos ? 0 : at + 1);
    if (at == std::string_view::npos) return {};
  }
  return text.substr(0, at);
}

}  // namespace

std::string DisplayModeText(const DisplayMode& mode) {
  const std::uint64_t colors = std::uint64_t{1}
                               << (static_cast<unsigned>(mode.bits_per_pixel) % 32);
  // For example, 16 bits per pixel, 800 by 600 at 60 Hz gives "800x600 65536 Colors 60 Hertz".
  return std::to_string(mode.width) + "x" + std::to_string(mode.height) + " " +
         std::to_string(colors) + " Colors " + std::to_string(mode.refresh_hz) + " Hertz";
}

std::vector<DisplayMode> VirtualDisplayModes(const DisplayMode& real_screen) {
  return {real_screen, {640, 480, 32, 60}, {800, 600, 32, 60}, {1024, 768, 32, 60}};
}

std::vector<std::string> DisplayModeList(const std::vector<DisplayMode>& modes) {
  std::vector<std::string> texts;
  texts.reserve(modes.size());
  for (const DisplayMode& mode : modes) texts.push_back(DisplayModeText(mode));
  return texts;
}

int StartupModeIndex(const std::vector<std::string>& mode_list, std::string_view current) {
  // The search runs from the end, so the last equal text wins. A real screen of 800x600 at 32 bits
  // and 60 Hz equals the third entry, so index 2 is returned. -1 means the current mode is not
  // listed.
  for (std::size_t i = mode_list.size(); i-- > 0;) {
    if (mode_list[i] == current) return static_cast<int>(i);
  }
  return -1;
}

DisplayModeChoice SelectDisplayMode(const std::vector<std::string>& mode_list,
                                    std::string_view wanted,
                                    const std::function<bool(std::size_t)>& try_switch) {
  for (std::size_t i = 0; i < mode_list.size(); ++i) {
    if (text::AsciiEqualIgnoringCase(mode_list[i], wanted)) {
      // An exact match, ignoring letter case, is the only one tried. A failed switch is reported
      // with its index, and no near match is attempted.
      return {try_switch(i) ? ModeSelection::kSwitched : ModeSelection::kExactFailed, i};
    }
  }
  // Next comes the first mode sharing the text before the second blank, then before the first. For
  // "800x600 65536 Colors 75 Hertz" these are "800x600 65536" and then "800x600", compared case as
  // written. A wanted text too short for a prefix gives the empty one, which every mode starts
  // with.
  for (const int blanks : {2, 1}) {
    const std::string_view prefix = BeforeNthBlank(wanted, blanks);
    for (std::size_t i = 0; i < mode_list.size(); ++i) {
      if (mode_list[i].starts_with(prefix) && try_switch(i)) return {ModeSelection::kSwitched, i};
    }
  }
  // Nothing matched, or no switch succeeded, so the default choice is returned.
  return {};
}

}  // namespace orvessa::app
