#pragma once

#include <string_view>

#include "app/media/mci_devices.h"
#include "app/media/mci_door.h"

namespace orvessa::services {
class DosPaths;
}
namespace orvessa::script {
class CommandTable;
class Host;
}  // namespace orvessa::script

namespace orvessa::app {

struct MciRequest;
struct StartupPaths;

// Command 39: media-control strings, acting on the player's open aliases and the presentation's
// drive tray. As with the legacy system, nothing it does reaches the script as an error: what
// fails, and every string outside the known forms, goes to the media channel.
class MciCommands {
 public:
  // `folders` may still be filled in after this.
  MciCommands(services::DosPaths& paths, const StartupPaths& folders);

  // Gives row 39 its run, on the main thread. Throws std::logic_error when it has one already.
  void Register(script::CommandTable& table);
  // Runs one string; on the main thread.
  void Execute(std::string_view text, script::Host& host);
  void CloseAll() { devices_.CloseAll(); }

 private:
  void CarryOut(const MciRequest& request, script::Host& host);
  void Open(const MciRequest& request, script::Host& host);

  services::DosPaths& paths_;
  const StartupPaths& folders_;
  MciDevices devices_;
  MciDoor door_;
};

}  // namespace orvessa::app
