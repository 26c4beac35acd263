/*
 * The calls whose values ask the world outside: key states, page sizes, files, folders and drives,
 * media and objects, the registry, INI values and list items. Script paths are Windows paths;
 * HostPath maps them through the host's drive table and treats a path it cannot map as missing,
 * which the file helpers turn into false, 0xFFFFFFFF or an error. Every result is written as an
 * integer, a flag or a number for ReplaceCalls to put back in the text.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "script/ini_commands.h"
#include "script/marker_table.h"
#include "script/number_text.h"
#include "script/runtime.h"
#include "script/script_error.h"
#include "services/dos_paths.h"
#include "services/drive_queries.h"

namespace orvessa::script {
namespace {

namespace fs = std::filesystem;
using Arguments = std::span<const std::string>;

// Where a script's path is on this machine; nothing for a path that names no drive.
std::optional<fs::path> HostPath(Runtime& r, std::string_view windows_path) {
  // Only a DosPathError is caught; any other exception from the mapping still propagates.
  try {
    return r.host.Paths().ToHost(windows_path);
  } catch (const services::DosPathError&) {
    return std::nullopt;
  }
}

bool IsFile(Runtime& r, std::string_view windows_path) {
  const auto path = HostPath(r, windows_path);
  // The error_code overloads make a file system failure read as false instead of throwing.
  std::error_code error;
  return path && fs::is_regular_file(*path, error);
}

bool IsFolder(Runtime& r, std::string_view windows_path) {
  const auto path = HostPath(r, windows_path);
  std::error_code error;
  return path && fs::is_directory(*path, error);
}

// Lines end at CR, LF or CR LF; a line break at the very end adds no empty line.
std::int64_t FileLineCount(Runtime& r, std::string_view windows_path) {
  const auto path = HostPath(r, windows_path);
  std::ifstream file;
  if (path) file.open(*path, std::ios::binary);
  // A path that does not map leaves the stream unopened, so it fails the same check as a file that
  // cannot be opened.
  if (!file) throw ScriptError(kParsingFailed);
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  std::int64_t lines = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // A CR directly followed by LF counts as one break: "a\r\nb" has one break and, ending in "b",
    // two lines; "a\n" has one line; an empty file has none, since its last character is taken as
    // a break.
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    if (bytes[i] == '\r' || bytes[i] == '\n') ++lines;
  }
  const char last = bytes.empty() ? '\n' : bytes.back();
  return lines + (last == '\r' || last == '\n' ? 0 : 1);
}

// The low 32 bits of the size, all ones when the file cannot be opened.
std::int64_t FileSize(Runtime& r, std::string_view windows_path) {
  const auto path = HostPath(r, windows_path);
  std::error_code error;
  // Folders and unmapped paths give all ones too, as does any path that is not a regular file.
  if (!path || !fs::is_regular_file(*path, error)) return 0xFFFFFFFF;
  const auto size = fs::file_size(*path, error);
  // Masking keeps the low 32 bits: 5 GiB, 5368709120 bytes, is written as 1073741824.
  return error ? 0xFFFFFFFF : static_cast<std::int64_t>(size & 0xFFFFFFFF);
}

// An empty page name, or one that evaluates to empty, means the page on show.
int PageOf(Runtime& r, std::string_view argument) {
  const std::string name = TextArgument(r, argument);
  if (name.empty()) return r.host.CurrentPageNumber();
  const int page = r.host.FindPageByName(name);
  if (page < 1) throw ScriptError(kParsingFailed);
  return page;
}

const CallMarker kWorldCallMarkers[] = {
    {"@5%(", CallMatch::kExact, false, 1, 1,
     [](Runtime& r, Arguments a) {
       // The key code must fit an int, or the call throws.
       return WrittenInteger(r.host.KeyState(SmallIntegerArgument(r, a[0])));
     }},
    {"@6%", CallMatch::kExact, false, 1, 1,
     [](Runtime& r, Arguments a) {
       return WrittenInteger(r.host.PageClientSize(PageOf(r, a[0])).width);
     }},
    {"@7%", CallMatch::kExact, false, 1, 1,
     [](Runtime& r, Arguments a) {
       return WrittenInteger(r.host.PageClientSize(PageOf(r, a[0])).height);
     }},
    {"@15%", CallMatch::kAnyCase, false, 1, 1,
     [](Runtime& r, Arguments a) { return WrittenFlag(IsFile(r, TextArgument(r, a[0]))); }},
    {"@17%", CallMatch::kExact, false, 1, 1,
     [](Runtime& r, Arguments a) {
       return WrittenInteger(FileLineCount(r, TextArgument(r, a[0])));
     }},
    {"@18%", CallMatch::kExact, false, 1, 1,
     [](Runtime& r, Arguments a) { return WrittenInteger(FileSize(r, TextArgument(r, a[0]))); }},
    {"@20%", CallMatch::kExact, false, 1, 1,
     [](Runtime& r, Arguments a) {
       // The kind is looked up by the argument's text, and the drives of that kind in the host's
       // table are counted.
       return WrittenInteger(services::CountDrivesOfKind(
           r.host.Paths().Drives(), services::DriveKindByName(TextArgument(r, a[0]))));
     }},
    {"@21%", CallMatch::kExact, false, 1, 1,
     [](Runtime& r, Arguments a) {
       return WrittenInteger(
           services::DiskTotalBytes(r.host.Paths().Drives(), TextArgument(r, a[0])));
     }},
    {"@22%", CallMatch::kExact, false, 1, 1,
     [](Runtime& r, Arguments a) {
       return WrittenInteger(
           services::DiskFreeBytes(r.host.Paths().Drives(), TextArgument(r, a[0])));
     }},
    {"@36%", CallMatch::kAnyCase, false, 1, 1,
     [](Runtime& r, Arguments a) { return WrittenFlag(IsFolder(r, TextArgument(r, a[0]))); }},
    {"@38%(", CallMatch::kAnyCase, false, 1, 1,
     [](Runtime& r, Arguments a) {
       return WrittenFlag(services::IsDriveReady(r.host.Paths().Drives(), TextArgument(r, a[0])));
     }},
    {"@45%", CallMatch::kAnyCase, false, 1, 1,
     [](Runtime& r, Arguments a) {
       return WrittenFlag(r.host.ObjectVisible(TextArgument(r, a[0])));
     }},
    {"@46%", CallMatch::kAnyCase, false, 1, 1,
     [](Runtime& r, Arguments a) {
       return WrittenInteger(r.host.MediaVolume(TextArgument(r, a[0])));
     }},
    {"@47%", CallMatch::kAnyCase, false, 1, 1,
     [](Runtime& r, Arguments a) {
       return WrittenInteger(r.host.MediaState(TextArgument(r, a[0])));
     }},
    {"@59%", CallMatch::kAnyCase, false, 1, 1,
     [](Runtime& r, Arguments a) {
       const std::string key = TextArgument(r, a[0]);
       // Only this entry closes the registry's open key before asking; the other registry entries
       // read with whatever key state the registry object holds.
       r.registry.CloseKey();
       return WrittenFlag(r.registry.KeyExists(key));
     }},
    {"@60%", CallMatch::kAnyCase, false, 1, 1,
     [](Runtime& r, Arguments a) {
       return WrittenFlag(r.registry.ValueExists(TextArgument(r, a[0])));
     }},
    {"@61%", CallMatch::kAnyCase, false, 1, 1,
     [](Runtime& r, Arguments a) {
       return WrittenFlag(r.registry.ReadBool(TextArgument(r, a[0])));
     }},
    {"@62%", CallMatch::kAnyCase, false, 1, 1,
     [](Runtime& r, Arguments a) {
       return WrittenInteger(r.registry.ReadInteger(TextArgument(r, a[0])));
     }},
    {"@63%", CallMatch::kAnyCase, false, 1, 1,
     [](Runtime& r, Arguments a) {
       return WrittenNumber(r.registry.ReadFloat(TextArgument(r, a[0])));
     }},
    {"@68%(", CallMatch::kExact, false, 2, 2,
     [](Runtime& r, Arguments a) {
       // The section is bound before the key so the two texts resolve left to right; C++ fixes no
       // evaluation order for function arguments.
       const std::string section = TextArgument(r, a[0]);
       return WrittenNumber(IniReadFloat(r, section, TextArgument(r, a[1]), -1));
     }},
    {"@69%(", CallMatch::kExact, false, 2, 2,
     [](Runtime& r, Arguments a) {
       const std::string section = TextArgument(r, a[0]);
       return WrittenFlag(IniReadBool(r, section, TextArgument(r, a[1]), false));
     }},
    {"@72%", CallMatch::kFirst, false, 1, 1,
     [](Runtime& r, Arguments a) {
       return WrittenInteger(r.host.ListItemCount(TextArgument(r, a[0])));
     }},
    {"@73%", CallMatch::kFirst, false, 1, 1,
     [](Runtime& r, Arguments a) {
       // One is added to the host's index, so index 0 is written as 1.
       return WrittenInteger(r.host.ListSelectedIndex(TextArgument(r, a[0])) + 1);
     }},
    {"@74%", CallMatch::kFirst, true, 2, 2,
     [](Runtime& r, Arguments a) {
       // Like @43% and @70%, this call runs to the expression's end, so its second argument keeps
       // everything after the first comma.
       const std::string name = TextArgument(r, a[0]);
       return WrittenFlag(r.host.ListItemSelected(name, SmallIntegerArgument(r, a[1])));
     }},
};

}  // namespace

std::span<const CallMarker> WorldCallMarkers() {
  return kWorldCallMarkers;
}

}  // namespace orvessa::script
