#include <QString>
#include <filesystem>
#include <optional>
#include <string>

#include "app/commands/general_commands.h"
#include "app/main_thread_call.h"
#include "objects/font_registry.h"
#include "script/command_call.h"
#include "script/function_call.h"
#include "services/codepage.h"
#include "services/debug_log.h"
#include "services/dos_paths.h"
#include "text/ascii_case.h"

// Font files for this run only: application fonts, which the shutdown removes. As with the
// system's own calls, a file that is no font, or is not there, reports nothing.
namespace orvessa::app {
namespace {

void Note(const std::string& what, const std::string& windows_path) {
  services::DebugLine(services::DebugChannel::kScript,
                      what + ": " + services::Cp1256ToUtf8(windows_path));
}

// Nothing for a path of no drive.
std::optional<QString> HostFile(const GeneralCommand& command, const std::string& windows_path) {
  try {
    return QString::fromStdString(command.context.paths.ToHost(windows_path).string());
  } catch (const services::DosPathError&) {
    return std::nullopt;
  }
}

// 36
void InstallFont(const GeneralCommand& command) {
  const std::string path = command.arguments.Text(1);
  const std::optional<QString> file = HostFile(command, path);
  const bool added =
      file && OnMainThread([&] { return !command.context.fonts.AddFontFile(*file).isEmpty(); });
  if (!added) Note("no font added from", path);
}

// 37: the argument is lower-cased before it is evaluated; the drive map still finds the file
// whatever the case of its name.
void UninstallFont(const GeneralCommand& command) {
  const std::string lowered_line = text::AsciiLower(command.call.line.value);
  const std::string path = script::FunctionCall(command.call.runtime, lowered_line).Text(1);
  const std::optional<QString> file = HostFile(command, path);
  const bool removed =
      file && OnMainThread([&] { return command.context.fonts.RemoveFontFile(*file); });
  if (!removed) Note("no font of this run came from", path);
}

constexpr GeneralCommandRow kRows[] = {
    {36, InstallFont},
    {37, UninstallFont},
};

}  // namespace

std::span<const GeneralCommandRow> FontCommands() {
  return kRows;
}

}  // namespace orvessa::app
