#include "app/player_launch.h"

#include <dlfcn.h>

#include <future>
#include <optional>

#include "services/module_location.h"
#include "services/windows_fonts.h"

namespace orvessa::app {

int LaunchPlayer(const CommandLine& line, std::ostream& out, std::ostream& err) {
  using PlayEntry = int (*)(const CommandLine&, std::ostream&, std::ostream&);
  const std::string path = services::ModuleLocation("orvessa_player.so", "src/player");
  // Fontconfig reads its configuration on the other core while the module (Qt) loads.
  std::optional<std::future<bool>> fonts;
  if (!line.empty) fonts = services::AddWindowsFontFolderMeanwhile(services::kWineFontFolder);
  // Lazily bound, as the libraries of a program are, so that starting costs no more than it did
  // when the player was the program.
  const services::ModuleOpening opening =
      services::OpenModule(path, "orvessa_play", RTLD_LAZY | RTLD_LOCAL);
  if (fonts) fonts->wait();
  if (opening.entry == nullptr) {
    err << "orvessa: player module " << opening.error << '\n';
    return 1;
  }
  return reinterpret_cast<PlayEntry>(opening.entry)(line, out, err);
}

}  // namespace orvessa::app
