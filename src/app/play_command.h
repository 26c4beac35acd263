#pragma once

#include <filesystem>
#include <ostream>

#include "app/command_line.h"
#include "services/windows_fonts.h"

namespace orvessa::app {

// The presentation played when none is named: the installed demo, else the build tree's.
std::filesystem::path DefaultPresentation();

// Everything but --dump and --extract: the headless script console of --empty, or playing a
// presentation in windows (offscreen with --offscreen), with `fonts` made fontconfig's
// configuration just before Qt starts (and dropped when the player ends before).
int PlayCommand(const CommandLine& line, std::ostream& out, std::ostream& err,
                services::FontConfiguration fonts);

}  // namespace orvessa::app
