/*
 * Command-line export and import for the registry store that a player started in the working
 * folder would open. Each command turns any exception into one line on err and exit code 1.
 */
#include "app/registry_command.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>

#include "services/dos_paths.h"
#include "services/reg_file.h"
#include "services/registry_seeds.h"
#include "services/registry_store.h"
#include "services/replacement_file.h"

namespace orvessa::app {
namespace {

// The store a player started in the working folder would use.
std::unique_ptr<services::RegistryStore> UserRegistry() {
  services::DriveTableConfig config;
  config.presentation_folder = std::filesystem::current_path();
  const services::DosPaths paths{services::DriveTable(config)};
  const std::string windows = paths.WindowsFolder();  // makes drive C: and the folder beside it
  return std::make_unique<services::RegistryStore>(
      services::RegistryFileBeside(*paths.Drives().Root('C')),
      services::DefaultRegistrySeeds(windows));
}

}  // namespace

int RegistryExportCommand(const std::string& file, std::ostream& err) {
  try {
    // The whole store is dumped and serialised before the output file is opened. A system_error is
    // caught first, so write failures report the system's reason next to the file name.
    const std::string text = services::WriteRegFile(UserRegistry()->Dump());
    services::ReplacementFile out(file);
    out.Write(text);
    out.Commit();
  } catch (const std::system_error& error) {
    err << "orvessa: cannot write " << file << ": " << error.code().message() << "\n";
    return 1;
  } catch (const std::exception& error) {
    err << "orvessa: " << error.what() << "\n";
    return 1;
  }
  return 0;
}

int RegistryImportCommand(const std::string& file, std::ostream& err) {
  // A file that cannot be opened fails before any registry store is built.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    err << "orvessa: cannot read " << file << "\n";
    return 1;
  }
  // Read whole and in binary, so the .reg bytes reach ReadRegFile unchanged.
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  try {
    // The file is parsed completely before Apply is called, so a malformed file throws before any
    // change is made.
    UserRegistry()->Apply(services::ReadRegFile(bytes));
  } catch (const std::exception& error) {
    err << "orvessa: " << file << ": " << error.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace orvessa::app
