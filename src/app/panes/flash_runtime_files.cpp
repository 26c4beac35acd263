/*
 * Locates the folder that holds ruffle.js, either from the environment variable or from a fixed
 * list of candidate folders.
 */
#include "app/panes/flash_runtime_files.h"

#include <cstdlib>
#include <system_error>

namespace orvessa::app {

bool HoldsFlashRuntime(const std::filesystem::path& folder) {
  std::error_code error;
  return std::filesystem::is_regular_file(folder / "ruffle.js", error);
}

namespace {

// share/orvessa/swf-runtime beside the program's bin folder, wherever the install was moved.
std::filesystem::path BesideProgram() {
  std::error_code error;
  // /proc/self/exe is Linux's link to the running executable, so a program at /opt/p/bin/app gives
  // /opt/p/share/orvessa/swf-runtime.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return program.parent_path().parent_path() / "share" / "orvessa" / "swf-runtime";
}

}  // namespace

std::optional<std::filesystem::path> FindFlashRuntime() {
  // When the variable is set, it alone decides: a folder without the script gives no runtime, and
  // the other folders are not tried.
  if (const char* chosen = std::getenv("ORVESSA_SWF_RUNTIME")) {
    if (HoldsFlashRuntime(chosen)) return std::filesystem::path(chosen);
    return std::nullopt;
  }
  for (const std::filesystem::path& folder :
       {BesideProgram(), std::filesystem::path(ORVESSA_INSTALLED_SWF_RUNTIME),
        std::filesystem::path(ORVESSA_SOURCE_SWF_RUNTIME)}) {
    // The empty path from a failed link read is skipped, and the first folder that holds the
    // script wins.
    if (!folder.empty() && HoldsFlashRuntime(folder)) return folder;
  }
  return std::nullopt;
}

}  // namespace orvessa::app
