#pragma once

#include <filesystem>

#include "services/drives.h"
#include "services/kernel_box.h"

namespace orvessa::app {

// What every run of the player reads: the system's libraries, plug-ins, fonts and settings, the
// player's own files, and the user's font and sound settings; the few devices it uses.
services::BoxRules PlayerBaseRules(const services::EnvironmentLookup& environment);

// --sandbox: the base, the presentation's folder or disc to read, drive C: (with the registry
// beside it) and the drives the person gave with ORVESSA_DRIVE_<LETTER> to read and write; the
// network only when allowed, else just the X server when it is reached over TCP.
services::BoxRules SandboxRules(const std::filesystem::path& presentation_folder, bool network,
                                const services::EnvironmentLookup& environment);

// A thumbnail: the base, the presentation's folder to read, and one private folder to write.
services::BoxRules ThumbnailRules(const std::filesystem::path& presentation_folder,
                                  const std::filesystem::path& private_folder,
                                  const services::EnvironmentLookup& environment);

}  // namespace orvessa::app
