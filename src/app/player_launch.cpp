/*
 * Turns a parsed command line into a run. A thumbnail request goes straight to MakeThumbnail.
 * Otherwise the named file, folder or disc image, or the default demo, is resolved to a
 * PresentationStart, and the run may be confined by a sandbox. Playback is then handed to the
 * entry point of a separately opened player module, which also receives a font configuration built
 * on another thread while the module opens. Each failure on the way is written to `err` with an
 * "orvessa:" prefix and gives exit code 1.
 */
#include "app/player_launch.h"

#include <dlfcn.h>

#include <future>
#include <optional>

#include "app/disc_presentation.h"
#include "app/sandbox_entry.h"
#include "app/thumbnail_maker.h"
#include "services/module_location.h"
#include "services/windows_fonts.h"

namespace orvessa::app {

int LaunchPlayer(const CommandLine& line, std::ostream& out, std::ostream& err) {
  if (line.thumbnail) return MakeThumbnail(line, out, err);
  PresentationStart start;
  // With `line.empty`, `start` stays default-constructed: nothing is resolved, and no font
  // configuration is made later.
  if (!line.empty) {
    try {
      start = line.file ? ResolvePresentationStart(*line.file, services::ProcessEnvironment)
                        : PresentationStart{DefaultPresentation(), {}, false};
    } catch (const DiscError& e) {
      err << "orvessa: " << e.what() << '\n';
      return 1;
    } catch (const std::filesystem::filesystem_error& e) {
      err << "orvessa: " << e.what() << '\n';
      return 1;
    }
  }
  // The sandbox is entered with the resolved start, so an unpacked disc image already exists when
  // the run is confined.
  if (const std::optional<SandboxRequest> request = SandboxRequested(line)) {
    if (!EnterSandbox(*request, start, err)) return 1;
  }
  return PlayThroughModule(line, start, out, err);
}

int PlayThroughModule(const CommandLine& line, const PresentationStart& start, std::ostream& out,
                      std::ostream& err) {
  using PlayEntry = int (*)(const CommandLine&, const PresentationStart&, std::ostream&,
                            std::ostream&, services::FontConfiguration&);
  const std::string path = services::ModuleLocation("orvessa_player.so", "src/player");
  // Fontconfig reads its configuration on the other core while the module (Qt) loads.
  std::optional<std::future<services::FontConfiguration>> fonts_made;
  if (!line.empty) {
    fonts_made = services::WindowsFontConfigurationMeanwhile(services::kWineFontFolder);
  }
  // Lazily bound, as the libraries of a program are, so that starting costs no more than it did
  // when the player was the program.
  const services::ModuleOpening opening =
      services::OpenModule(path, "orvessa_play", RTLD_LAZY | RTLD_LOCAL);
  // Waits for the font thread before the module check, so the thread has finished even when the
  // module failed to open.
  services::FontConfiguration fonts =
      fonts_made ? fonts_made->get() : services::FontConfiguration();
  if (opening.entry == nullptr) {
    err << "orvessa: player module " << opening.error << '\n';
    return 1;
  }
  return reinterpret_cast<PlayEntry>(opening.entry)(line, start, out, err, fonts);
}

}  // namespace orvessa::app
