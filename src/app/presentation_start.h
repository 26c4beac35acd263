#pragma once

#include <filesystem>

#include "services/drives.h"

namespace orvessa::app {

// What a name on the command line plays, and the folder that becomes its drive D:.
struct PresentationStart {
  std::filesystem::path file;
  std::filesystem::path drive_d;  // empty: the file's own folder
  bool cdrom = false;             // D: is a CD-ROM wherever the folder lies
};

// A presentation file plays as named. A folder is a disc, mounted or copied: its presentation
// plays with the folder as D:. A disc image is unpacked into the cache: its presentation plays
// with the unpacked root as D:, a CD-ROM. Throws DiscError when no single presentation is found.
// The presentation played when none is named: the installed demo, else the build tree's.
std::filesystem::path DefaultPresentation();

PresentationStart ResolvePresentationStart(const std::filesystem::path& named,
                                           const services::EnvironmentLookup& environment);

}  // namespace orvessa::app
