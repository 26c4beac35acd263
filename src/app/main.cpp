#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/file_commands.h"
#include "app/play_command.h"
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
  orvessa::services::EnableDebugChannels(line.debug_channels);
  if (line.dump) return DumpCommand(*line.file, std::cout, std::cerr);
  if (line.extract_dir) return ExtractCommand(*line.file, *line.extract_dir, std::cerr);
  return PlayCommand(line, std::cout, std::cerr);
}
