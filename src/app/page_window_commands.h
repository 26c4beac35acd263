#pragma once

namespace orvessa::services {
class DosPaths;
}
namespace orvessa::script {
class FunctionCall;
}

namespace orvessa::app {

class PageTable;
class PlayerLink;

// What the page-window commands reach: the page windows, the drives for picture files and the
// player (cursors).
struct PageWindowCommandContext {
  PageTable& pages;
  services::DosPaths& paths;
  PlayerLink& player;
};

// The page-window commands (6 to 8, 16, 24, 57 to 101, 108, 115) on the main thread, for the
// script's page window `script_page`; false for any other command number.
bool RunPageWindowCommand(const PageWindowCommandContext& context, int number, int script_page,
                          const script::FunctionCall& arguments);

}  // namespace orvessa::app
