/*
 * Expands folder placeholders in a script text by finding each one in a lower-cased copy and
 * splicing in a folder. The program's folder and drive come from command-line argument 0, the
 * Windows, system and temp folders from the host's DosPaths, and up to ten removable drive letters
 * from its drive list. Each placeholder is replaced once, in a fixed order. Because each search
 * runs on the already expanded text, a value spliced in earlier can be matched by a later search.
 */
#include "script/folder_macros.h"

#include <vector>

#include "script/host.h"
#include "services/dos_paths.h"
#include "services/drive_queries.h"
#include "text/ascii_case.h"

namespace orvessa::script {
namespace {

constexpr int kUsbMacros = 10;

// Replaces the first occurrence of macro (in lower case), ignoring letter case.
void ReplaceFirst(std::string& text, std::string_view macro, std::string_view value) {
  // The position found in the lower-cased copy is applied to the original text, so macro must
  // already be lower case, as every caller here passes it.
  const std::size_t at = text::AsciiLower(text).find(macro);
  if (at != std::string::npos) text.replace(at, macro.size(), value);
}

// The folder of a Windows path with its closing "\".
std::string FolderOf(std::string_view path) {
  // "C:\app\run.exe" gives "C:\app\" and "C:run.exe" gives "C:" then "C:\"; a path with neither
  // separator, such as an empty program, gives "\".
  const std::size_t end = path.find_last_of("\\:");
  std::string folder(path.substr(0, end == std::string_view::npos ? 0 : end + 1));
  if (folder.empty() || folder.back() != '\\') folder += '\\';
  return folder;
}

}  // namespace

std::string ExpandFolderMacros(std::string text, Host& host) {
  const std::vector<std::string> arguments = host.CommandLine();
  const std::string program = arguments.empty() ? std::string() : arguments.front();
  const services::DosPaths& paths = host.Paths();
  ReplaceFirst(text, "[src]", FolderOf(program));
  // An empty or driveless program path makes DrivePart return "", so "[srcdrive]" becomes "\".
  ReplaceFirst(text, "[srcdrive]", DrivePart(program) + "\\");
  ReplaceFirst(text, "[win]", paths.WindowsFolder() + "\\");
  ReplaceFirst(text, "[sys]", paths.SystemFolder() + "\\");
  ReplaceFirst(text, "[temp]", paths.TempFolder());
  for (int n = 1; n <= kUsbMacros; ++n) {
    const std::string letter = services::RemovableDriveLetter(paths.Drives(), n);
    // A missing nth removable drive erases its placeholder; "[usb1]" cannot match inside "[usb10]"
    // because the closing bracket is part of the macro.
    ReplaceFirst(text, "[usb" + std::to_string(n) + "]", letter.empty() ? "" : letter + ":\\");
  }
  return text;
}

std::string DrivePart(std::string_view path) {
  if (path.size() >= 2 && path[1] == ':') return std::string(path.substr(0, 2));
  if (path.size() < 2 || path[0] != '\\' || path[1] != '\\') return {};
  std::size_t end = 2;
  // Stops at the second backslash after the leading pair: "\\srv\share\x" gives "\\srv\share".
  // With no second one, end reaches the size and "\\srv\share" is returned whole.
  for (int separators = 0; end < path.size(); ++end) {
    if (path[end] == '\\' && ++separators == 2) break;
  }
  return std::string(path.substr(0, end));
}

}  // namespace orvessa::script
