#pragma once

#include <ostream>

#include "app/command_line.h"

namespace orvessa::app {

// --thumbnail: page 1 as the presentation's records build it, drawn by a child process that
// runs no script and is boxed to read the presentation and write one private folder of this
// run's; this process alone writes the picture, once it is whole. A file that is not a
// presentation, a child that fails, and one not done within the time limit all end with 1 and
// no picture; the private folder goes in every case.
int MakeThumbnail(const CommandLine& line, std::ostream& out, std::ostream& err);

}  // namespace orvessa::app
