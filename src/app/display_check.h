#pragma once

#include <optional>
#include <string>

#include "services/drives.h"

namespace orvessa::app {

// Whether Qt will find a window system to open windows on: a platform plug-in that needs none
// (QT_QPA_PLATFORM=offscreen, vnc, ...) or the X11 or Wayland display that the chosen one needs.
// Without one Qt aborts the process, so the player asks first.
bool DisplayAvailable(const services::EnvironmentLookup& environment);

extern const char* const kNoDisplayMessage;

}  // namespace orvessa::app
