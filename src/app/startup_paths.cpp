/*
 * Builds the Windows-style folders that a presentation's paths refer to, and expands bracketed
 * folder macros in path text. ParsePathDirect only reads the StartupPaths that MakeStartupPaths
 * returns.
 */
#include "app/startup_paths.h"

#include "services/dos_paths.h"
#include "text/ascii_case.h"

namespace orvessa::app {
namespace {

std::string WithClosingBackslash(std::string folder) {
  // "" becomes "\" and "C:\Win" becomes "C:\Win\"; a folder that already ends in "\" is kept.
  if (folder.empty() || folder.back() != '\\') folder += '\\';
  return folder;
}

// The macro is searched in a lower-cased copy, so it must be given in lower case. The copy gets
// the same replacement to keep positions aligned, and the search resumes after the inserted value,
// so a value holding the macro is not expanded again.
void ReplaceAllIgnoringCase(std::string& text, std::string_view macro, std::string_view value) {
  std::string lower = text::AsciiLower(text);
  for (std::size_t at = lower.find(macro); at != std::string::npos;
       at = lower.find(macro, at + value.size())) {
    text.replace(at, macro.size(), value);
    lower.replace(at, macro.size(), value);
  }
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // One pass over non-overlapping pairs: four backslashes become two, and three become two as
  // well.
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

StartupPaths MakeStartupPaths(const services::DosPaths& paths, std::string_view program_path) {
  // The program folder ends at the last backslash or colon: "C:\Show\run.kvp" gives "C:\Show\",
  // and "C:run.kvp" gives "C:". A path with neither gives an empty folder, which becomes "\".
  const std::size_t end = program_path.find_last_of("\\:");
  const std::string program_folder(
      program_path.substr(0, end == std::string_view::npos ? 0 : end + 1));
  // The temp folder is used as DosPaths gives it, without a closing backslash added.
  return {WithClosingBackslash(program_folder), WithClosingBackslash(paths.WindowsFolder()),
          paths.TempFolder()};
}

std::string ParsePathDirect(std::string_view text, const StartupPaths& folders) {
  std::string path(text);
  // A text without "[" skips all five searches.
  if (path.find('[') != std::string::npos) {
    ReplaceAllIgnoringCase(path, "[src]", folders.program_folder);
    ReplaceAllIgnoringCase(path, "[win]", folders.windows_folder);
    ReplaceAllIgnoringCase(path, "[tmp]", folders.temp_folder);
    // "[sys]" and "[embed]" come from the Windows and temp folders, through SystemFolder and
    // ExtractionFolder.
    ReplaceAllIgnoringCase(path, "[sys]", folders.SystemFolder());
    ReplaceAllIgnoringCase(path, "[embed]", folders.ExtractionFolder());
  }
  ReplaceAll(path, "\\\\", "\\");
  return path;
}

}  // namespace orvessa::app
