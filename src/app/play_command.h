#pragma once

#include <filesystem>
#include <ostream>

#include "app/command_line.h"

namespace orvessa::app {

// The presentation played when none is named: the installed demo, else the build tree's.
std::filesystem::path DefaultPresentation();

// Everything but --dump and --extract: the headless script console of --empty, or playing a
// presentation in windows (offscreen with --offscreen). The Windows fonts folder is added to
// fontconfig before (services/windows_fonts.h).
int PlayCommand(const CommandLine& line, std::ostream& out, std::ostream& err);

}  // namespace orvessa::app
