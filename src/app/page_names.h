#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvessa::app {

// Every page window is named this prefix followed by its page number.
inline constexpr std::string_view kPageWindowPrefix = "KV_APPLICATION_FORM";

std::string PageWindowName(int page_number);

// The number after the prefix of a page window's name (the prefix compared in any letter case);
// nothing for another window or a name whose tail is no number.
std::optional<int> PageNumberFromWindowName(std::string_view window_name);

// The page on show: the active window's number when it is a page window, else the number last
// seen; 0 until one was seen.
class CurrentPageTracker {
 public:
  int Refresh(std::optional<std::string_view> active_window_name);
  // A page that comes on screen while no page window is active counts as the page on show.
  void NoteShown(int page_number);
  // A page change makes its page the page on show before the window system activates it.
  void NoteSwitchedTo(int page_number) { stored_ = page_number; }

 private:
  int stored_ = 0;
};

}  // namespace orvessa::app
