#pragma once

#include <filesystem>
#include <future>

#include "container/presentation_file.h"

namespace orvessa::app {

// Opens the presentation on a thread, so that the application object starts meanwhile on the
// main one; get() throws what opening throws. The thread also reads the Windows-1256 table that
// the player's first paths need. Pictures are not decoded there: Qt's picture readers must wait
// for the application object.
std::future<container::PresentationFile> OpenPresentationMeanwhile(std::filesystem::path file);

}  // namespace orvessa::app
