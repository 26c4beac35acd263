/*
 * Decides whether this run must be boxed and then enters the box. A request comes from the command
 * line's sandbox flag or from the sandbox variable a boxed parent left in the environment.
 * EnterSandbox sets that variable and TMPDIR, lays out the drive table for the presentation
 * folder, adds the screenshot folders to the writable folders and confines the process.
 */
#include "app/sandbox_entry.h"

#include <cstdlib>

#include "app/box_rules.h"
#include "services/dos_paths.h"
#include "services/kernel_box.h"

namespace orvessa::app {
namespace {

namespace fs = std::filesystem;

fs::path PresentationFolder(const PresentationStart& start) {
  // An explicit drive D: folder comes first; otherwise the presentation file's own folder is used.
  if (!start.drive_d.empty()) return fs::absolute(start.drive_d);
  if (start.file.empty()) return fs::current_path();  // the console's D:
  return fs::absolute(start.file).parent_path();
}

}  // namespace

std::optional<SandboxRequest> SandboxRequested(const CommandLine& line) {
  const auto inherited = services::ProcessEnvironment(services::kSandboxVariable);
  if (!line.sandbox && !inherited) return std::nullopt;
  // Network access is kept when the command line allows it, or when the inherited value is exactly
  // "network". Any other inherited value boxes without network.
  SandboxRequest request{line.allow_network || inherited == "network", {}};
  for (const Screenshot& shot : line.screenshots) {
    // Each screenshot's folder becomes writable; for example, a shot at "out/a.png" adds the
    // absolute path of "out".
    request.output_folders.push_back(fs::absolute(shot.file).parent_path());
  }
  return request;
}

bool EnterSandbox(const SandboxRequest& request, const PresentationStart& start,
                  std::ostream& err) {
  const fs::path folder = PresentationFolder(start);
  try {
    // Told before the drives are laid out, so that the box's have no Z: nor removable media.
    ::setenv(services::kSandboxVariable, request.network ? "network" : "1", 1);
    services::DriveTableConfig drives;
    drives.presentation_folder = folder;
    const services::DosPaths paths{services::DriveTable(drives)};
    // The temporary folder is taken from the drive table just laid out, so its host path lies
    // under drive C:.
    const fs::path temporary = paths.ToHost(paths.TempFolder());
    ::setenv("TMPDIR", temporary.c_str(), 1);
    services::BoxRules rules = SandboxRules(folder, request.network, services::ProcessEnvironment);
    // The screenshot folders are appended after the rules' own writable folders.
    rules.read_write.insert(rules.read_write.end(), request.output_folders.begin(),
                            request.output_folders.end());
    services::EnterBox(rules);
    return true;
  } catch (const std::exception& error) {
    err << "orvessa: --sandbox: cannot play in the box: " << error.what() << '\n';
    return false;
  }
}

}  // namespace orvessa::app
