#pragma once

#include <string>

namespace orvessa::objects {

class MediaBackEnd;

// The media framework lives in a module of its own that is loaded when media is first used:
// linked into the player, it and the many libraries it pulls would cost every start tens of
// milliseconds, presentations with media or not. Loaded once; null, after a line on the loader
// channel, when the module cannot be loaded.
MediaBackEnd* MediaModule();

// Loads the module at `path`; null, after a line on the loader channel, when it cannot.
MediaBackEnd* LoadMediaModule(const std::string& path);

// Where the module is looked for (see services/module_location.h).
std::string MediaModulePath();

}  // namespace orvessa::objects
