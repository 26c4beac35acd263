#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace orvessa::app {

// What opening a file the way the Windows shell did comes to here.
enum class FileLaunch {
  kMissing,         // nothing there: the shell would fail, silently
  kPresentation,    // a player executable with its project: a new player plays it
  kWindowsProgram,  // another Windows program, which cannot run here
  kDocument,        // anything else, a folder included: the desktop's default application
};

FileLaunch ClassifyFile(const std::filesystem::path& host_file);

// Addresses the shell opened without a file behind them: "http://…", "mailto:…".
bool IsAddress(std::string_view target);

// The parameters text (Windows-1256) as separate arguments, split at blanks outside double
// quotes, the quotes removed, as a Windows program reads its command line.
QStringList SplitParameters(std::string_view parameters);

// The show-window codes a script passes: 0 hidden; 1 normal, 2 minimised, 3 maximised and
// the others all show the program.
inline bool ShowsNothing(std::int64_t show_mode) {
  return show_mode == 0;
}

// The desktop's opener ("xdg-open") on the PATH; nothing when the desktop has none.
std::optional<QString> DesktopOpener();

}  // namespace orvessa::app
