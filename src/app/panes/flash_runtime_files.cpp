#include "app/panes/flash_runtime_files.h"

#include <cstdlib>
#include <system_error>

namespace orvessa::app {

bool HoldsFlashRuntime(const std::filesystem::path& folder) {
  std::error_code error;
  return std::filesystem::is_regular_file(folder / "ruffle.js", error);
}

std::optional<std::filesystem::path> FindFlashRuntime() {
  if (const char* chosen = std::getenv("ORVESSA_SWF_RUNTIME")) {
    if (HoldsFlashRuntime(chosen)) return std::filesystem::path(chosen);
    return std::nullopt;
  }
  for (const char* folder : {ORVESSA_INSTALLED_SWF_RUNTIME, ORVESSA_SOURCE_SWF_RUNTIME}) {
    if (HoldsFlashRuntime(folder)) return std::filesystem::path(folder);
  }
  return std::nullopt;
}

}  // namespace orvessa::app
