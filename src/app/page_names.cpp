/*
 * Builds and parses page window names and remembers the page on show from the names of active
 * windows.
 */
#include "app/page_names.h"

#include <charconv>

#include "text/ascii_case.h"

namespace orvessa::app {

std::string PageWindowName(int page_number) {
  return std::string(kPageWindowPrefix) + std::to_string(page_number);
}

std::optional<int> PageNumberFromWindowName(std::string_view window_name) {
  // A name no longer than the prefix cannot hold a number, so it is rejected before any
  // comparison.
  if (window_name.size() <= kPageWindowPrefix.size()) return std::nullopt;
  if (!text::AsciiEqualIgnoringCase(window_name.substr(0, kPageWindowPrefix.size()),
                                    kPageWindowPrefix)) {
    return std::nullopt;
  }
  const std::string_view tail = window_name.substr(kPageWindowPrefix.size());
  int number = 0;
  const auto [end, error] = std::from_chars(tail.data(), tail.data() + tail.size(), number);
  // The whole tail must be a number. KV_APPLICATION_FORM12 gives 12, KV_APPLICATION_FORM12a gives
  // nothing, and from_chars also accepts a leading minus, so FORM-3 gives -3.
  if (error != std::errc() || end != tail.data() + tail.size()) return std::nullopt;
  return number;
}

int CurrentPageTracker::Refresh(std::optional<std::string_view> active_window_name) {
  if (active_window_name) {
    // Only a page window's number replaces the stored one; any other window keeps it.
    if (const auto number = PageNumberFromWindowName(*active_window_name)) stored_ = *number;
  }
  return stored_;
}

void CurrentPageTracker::NoteShown(int page_number) {
  // Only the first page shown before any number is stored is taken; later ones leave it as it is.
  if (stored_ == 0) stored_ = page_number;
}

}  // namespace orvessa::app
