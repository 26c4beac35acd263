#pragma once

#include <filesystem>
#include <optional>

namespace orvessa::app {

// The folder of the SWF runtime's script ("ruffle.js"): the one that ORVESSA_SWF_RUNTIME names
// when it is set, or else the one installed with the player (beside the program, or under the
// install prefix it was built for), or else the one in the source tree. Empty when none holds it,
// and Flash panes are then not available.
std::optional<std::filesystem::path> FindFlashRuntime();

// Whether `folder` holds the runtime's script.
bool HoldsFlashRuntime(const std::filesystem::path& folder);

}  // namespace orvessa::app
