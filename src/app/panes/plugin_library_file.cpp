/*
 * Maps a pane's Windows library path to a host shared library. It tries the ".so" with the same
 * stem, then the same with a "lib" prefix, then the path unchanged. Each candidate is translated
 * through the DOS path table, and the first that is a regular file wins.
 */
#include "app/panes/plugin_library_file.h"

#include <exception>
#include <string>
#include <system_error>

#include "services/dos_paths.h"

namespace orvessa::app::panes {

std::optional<std::filesystem::path> FindPluginLibrary(const services::DosPaths& paths,
                                                       std::string_view windows_path) {
  // With no separator, npos + 1 wraps to 0, so a bare "foo.dll" has an empty folder.
  // "C:\x\foo.dll" gives folder "C:\x\" and name "foo.dll".
  const std::size_t name_start = windows_path.find_last_of("\\/") + 1;
  const std::string_view folder = windows_path.substr(0, name_start);
  const std::string_view name = windows_path.substr(name_start);
  // With no dot, rfind gives npos and the stem is the whole name.
  const std::string_view stem = name.substr(0, name.rfind('.'));
  const std::string candidates[] = {std::string(folder) + std::string(stem) + ".so",
                                    std::string(folder) + "lib" + std::string(stem) + ".so",
                                    std::string(windows_path)};
  for (const std::string& candidate : candidates) {
    try {
      std::filesystem::path host = paths.ToHost(candidate);
      std::error_code error;
      // The error_code overload reports an unreadable path as "not a file" instead of throwing, so
      // the next candidate is tried.
      if (std::filesystem::is_regular_file(host, error)) return host;
    } catch (const std::exception&) {
      // A path of no drive names no library.
    }
  }
  return std::nullopt;
}

}  // namespace orvessa::app::panes
