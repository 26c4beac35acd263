#pragma once

#include <ostream>

#include "app/command_line.h"
#include "app/presentation_start.h"

namespace orvessa::app {

// Finds what the command line plays, makes a thumbnail of it in a box of its own or confines the
// run with --sandbox, then plays it (PlayThroughModule). Exit code 1, with the reason on `err`,
// when nothing can be played.
int LaunchPlayer(const CommandLine& line, std::ostream& out, std::ostream& err);

// Plays (PlayCommand) through the player module, which brings Qt and the rest of the player:
// the commands that need no window start without loading them. Makes fontconfig's configuration
// with the Windows fonts meanwhile. Exit code 1, with the reason on `err`, when the module cannot
// be loaded.
int PlayThroughModule(const CommandLine& line, const PresentationStart& start, std::ostream& out,
                      std::ostream& err);

}  // namespace orvessa::app
