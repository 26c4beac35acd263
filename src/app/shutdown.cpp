/*
 * Undoes a run's changes to the machine in a fixed order. Each step is wrapped so that an
 * exception is written to the loader debug channel and the next step still runs. Pages are put
 * away first, media stops before any file is deleted, and the run's temporary folder goes last,
 * after the sweep of abandoned folders has finished.
 */
#include "app/shutdown.h"

#include <exception>

#include "app/extract_embed.h"
#include "app/media/media_playback.h"
#include "app/page_table.h"
#include "services/debug_log.h"

namespace orvessa::app {
namespace {

// Every step runs even when an earlier one failed.
template <class Step>
void Guarded(const char* what, Step&& step) noexcept {
  // Guarded is noexcept: it logs a std::exception with its message and any other exception as
  // "failed".
  try {
    step();
  } catch (const std::exception& error) {
    services::DebugLine(services::DebugChannel::kLoader,
                        std::string("shutdown: ") + what + ": " + error.what());
  } catch (...) {
    services::DebugLine(services::DebugChannel::kLoader,
                        std::string("shutdown: ") + what + " failed");
  }
}

}  // namespace

void TerminateApp(PageTable& pages, MediaPlayback& media, RunChanges& changes) noexcept {
  Guarded("pages", [&] {
    for (const auto& form : pages.Forms()) {
      // Each page is moved to (10000, 10000) and only then hidden.
      form->move(10000, 10000);
      form->hide();
    }
  });
  // Before the files go: nothing may keep a deleted file open.
  Guarded("media", [&] { media.StopAll(); });
  Guarded("display mode", [&] { changes.display_modes.Restore(); });
  Guarded("fonts", [&] { changes.project_fonts.RemoveAll(); });
  Guarded("screen saver", [&] { changes.screen_saver.Uninhibit(); });
  Guarded("extracted files", [&] {
    // An empty folder means the host path was never known, so no deletion is tried.
    if (!changes.extraction_folder.empty()) {
      DeleteExtractedFiles(changes.embedded_files, changes.extraction_folder);
    }
  });
  Guarded("temporary folder", [&] {
    // Not ended halfway by the process ending.
    if (changes.abandoned_folders_sweep.valid()) changes.abandoned_folders_sweep.wait();
    // A folder that cannot be removed is left on disk and its path is logged.
    if (changes.run_folder && !changes.run_folder->Remove()) {
      services::DebugLine(services::DebugChannel::kLoader,
                          "shutdown: left in " + changes.run_folder->Path().string());
    }
  });
}

}  // namespace orvessa::app
