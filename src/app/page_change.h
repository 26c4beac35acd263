#pragma once

#include <string_view>

namespace orvessa::app {

class PageTable;

// `ShowPageByName`: every page of that name (without regard to case) in turn replaces the page
// on show: it takes the old window's frame, place and size, comes on screen, and the old window
// is hidden. Nothing happens for the page already on show or when no page is on show.
void ShowPageByName(PageTable& pages, std::string_view name);

}  // namespace orvessa::app
