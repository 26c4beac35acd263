#pragma once

#include <filesystem>
#include <ostream>

#include "app/command_line.h"
#include "app/presentation_start.h"
#include "services/windows_fonts.h"

namespace orvessa::app {

// Everything but --dump and --extract: the headless script console of --empty, or playing the
// presentation `start` names in windows (offscreen with --offscreen), with `fonts` made
// fontconfig's configuration just before Qt starts (and dropped when the player ends before).
int PlayCommand(const CommandLine& line, const PresentationStart& start, std::ostream& out,
                std::ostream& err, services::FontConfiguration fonts);

}  // namespace orvessa::app
