/*
 * The player's entry point. It parses the arguments and answers help, version and the
 * debug-channel listing first. It then enables the requested debug channels and runs one command:
 * registry export, registry import, dump, extract or launching the player, checked in that order.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/dump_and_extract.h"
#include "app/player_launch.h"
#include "app/registry_command.h"
#include "services/debug_log.h"

int main(int argc, char** argv) {
  using namespace orvessa::app;
  CommandLine line;
  try {
    line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const UsageError& e) {
    std::cerr << "orvessa: " << e.what() << "\n\n" << kUsageText;
    return 1;
  }
  if (line.help) {
    std::cout << kUsageText;
    return 0;
  }
  if (line.version) {
    std::cout << "orvessa " ORVESSA_VERSION "\n";
    return 0;
  }
  if (line.debug_channels == "help") {
    for (const auto& channel : orvessa::services::DebugChannels()) {
      // Names are padded to eight columns so that the descriptions line up.
      std::cout << channel.name << std::string(8 - channel.name.size(), ' ') << channel.description
                << '\n';
    }
    return 0;
  }
  const auto unknown = orvessa::services::EnableDebugChannels(line.debug_channels);
  // Only the first unknown channel name is reported before exiting with 1.
  if (!unknown.empty()) {
    std::cerr << "orvessa: unknown debug channel '" << unknown.front()
              << "'; --debug help lists them\n";
    return 1;
  }
  if (line.registry_export) return RegistryExportCommand(*line.registry_export, std::cerr);
  if (line.registry_import) return RegistryImportCommand(*line.registry_import, std::cerr);
  if (line.dump) return DumpCommand(*line.file, std::cout, std::cerr);
  if (line.extract_dir) return ExtractCommand(*line.file, *line.extract_dir, std::cerr);
  return LaunchPlayer(line, std::cout, std::cerr);
}
