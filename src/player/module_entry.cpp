#include <ostream>
#include <utility>

#include "app/command_line.h"
#include "app/play_command.h"
#include "services/debug_log.h"
#include "services/windows_fonts.h"

// The module holds its own copy of the services, so it switches on the debug channels the
// command line names again.
extern "C" __attribute__((visibility("default"))) int orvessa_play(
    const orvessa::app::CommandLine& line, const orvessa::app::PresentationStart& start,
    std::ostream& out, std::ostream& err, orvessa::services::FontConfiguration& fonts) {
  orvessa::services::EnableDebugChannels(line.debug_channels);
  return orvessa::app::PlayCommand(line, start, out, err, std::move(fonts));
}
