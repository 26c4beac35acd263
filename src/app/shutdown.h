#pragma once

#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "app/display_modes.h"
#include "app/screen_saver_inhibitor.h"
#include "objects/font_registry.h"
#include "services/run_folder.h"

namespace orvessa::app {

class PageTable;

// Everything a run changes on the machine, which shutdown puts back.
struct RunChanges {
  DisplayModeState display_modes;
  objects::FontRegistry project_fonts;
  ScreenSaverInhibitor screen_saver;
  std::vector<std::string> embedded_files;        // the entries of the embedded-file list
  std::filesystem::path extraction_folder;        // host path; empty until it is known
  std::optional<services::RunFolder> run_folder;  // the run's own temporary folder
  std::future<void> abandoned_folders_sweep;      // the folders of killed runs going
};

class MediaPlayback;

// Moves every page out of sight and hides it, stops every sound and video, goes back to the
// start-up display mode, removes the project's fonts, lets the screen saver run again, deletes the
// extracted files and the run's own temporary folder. Never fails; the caller has already stopped
// the scripts.
void TerminateApp(PageTable& pages, MediaPlayback& media, RunChanges& changes) noexcept;

}  // namespace orvessa::app
