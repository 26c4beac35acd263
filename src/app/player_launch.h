#pragma once

#include <ostream>

#include "app/command_line.h"

namespace orvessa::app {

// Plays (PlayCommand) through the player module, which brings Qt and the rest of the player:
// the commands that need no window start without loading them. Makes fontconfig's configuration
// with the Windows fonts meanwhile. Exit code 1, with the reason on `err`, when the module cannot
// be loaded.
int LaunchPlayer(const CommandLine& line, std::ostream& out, std::ostream& err);

}  // namespace orvessa::app
