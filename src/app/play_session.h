#pragma once

#include <filesystem>
#include <future>
#include <ostream>

#include "app/command_line.h"
#include "app/presentation_start.h"
#include "container/presentation_file.h"

namespace orvessa::app {

// Plays the presentation under the application object that exists: loading, then, once page 1 is
// shown, the --exec texts, the screenshots and the timed quit; the variables at exit. Returns the
// exit code: 1 when the presentation cannot be loaded or a screenshot fails, 2 after a script error
// of an --exec text or one that an offscreen run could not show, else the presentation's own.
// `opening` is the presentation being opened meanwhile.
int PlayPresentation(const CommandLine& line, const PresentationStart& start, std::ostream& out,
                     std::ostream& err, std::future<container::PresentationFile> opening);

}  // namespace orvessa::app
