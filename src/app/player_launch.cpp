#include "app/player_launch.h"

#include <dlfcn.h>

#include <future>
#include <optional>

#include "services/module_location.h"
#include "services/windows_fonts.h"

namespace orvessa::app {

int LaunchPlayer(const CommandLine& line, std::ostream& out, std::ostream& err) {
  using PlayEntry =
      int (*)(const CommandLine&, std::ostream&, std::ostream&, services::FontConfiguration&);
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
  services::FontConfiguration fonts =
      fonts_made ? fonts_made->get() : services::FontConfiguration();
  if (opening.entry == nullptr) {
    err << "orvessa: player module " << opening.error << '\n';
    return 1;
  }
  return reinterpret_cast<PlayEntry>(opening.entry)(line, out, err, fonts);
}

}  // namespace orvessa::app
