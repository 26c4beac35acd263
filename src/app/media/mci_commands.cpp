/*
 * Connects script command 39 to the media-control layer. Register installs a run that reads the
 * string argument and hands Execute to the main thread. Execute parses the string with
 * ParseMciString and logs any string it does not recognise. Recognised requests go to CarryOut,
 * which sends each verb to the alias table, one device or the drive tray. Exceptions raised while
 * carrying out a request are caught and logged on the media channel.
 */
#include "app/media/mci_commands.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "app/main_thread_call.h"
#include "app/media/mci_string.h"
#include "app/startup_paths.h"
#include "script/command_table.h"
#include "script/folder_macros.h"
#include "script/function_call.h"
#include "script/host.h"
#include "script/runtime.h"
#include "services/codepage.h"
#include "services/debug_log.h"
#include "services/dos_paths.h"

namespace orvessa::app {
namespace {

constexpr int kMciCommand = 39;

void Report(std::string_view text, const std::string& what) {
  // The original string is converted from code page 1256 before it is logged.
  services::DebugLine(services::DebugChannel::kMedia,
                      services::Cp1256ToUtf8(std::string(text)) + ": " + what);
}

}  // namespace

MciCommands::MciCommands(services::DosPaths& paths, const StartupPaths& folders)
    : paths_(paths), folders_(folders), door_(paths.Drives()) {}

void MciCommands::Register(script::CommandTable& table) {
  auto run = [this](const script::CommandCall& call) {
    // The text is read on the script's thread; only Execute crosses to the main thread, and the
    // script's thread waits for it to finish.
    const std::string text = script::FunctionCall(call.runtime, call.line.value).Text(1);
    OnMainThread([&] { Execute(text, call.runtime.host); });
  };
  if (!table.Register(kMciCommand, std::move(run))) {
    throw std::logic_error("command 39 is no player row, or has a run already");
  }
}

void MciCommands::Execute(std::string_view text, script::Host& host) {
  const auto request = ParseMciString(text);
  if (!request) {
    services::DebugLine(
        services::DebugChannel::kMedia,
        "STUB: media-control string \"" + services::Cp1256ToUtf8(std::string(text)) + "\"");
    return;
  }
  try {
    // MciError and the media errors both derive from std::exception, so they end up in the log
    // rather than with the script.
    CarryOut(*request, host);
  } catch (const std::exception& error) {
    // The legacy system showed these itself and never told the script.
    Report(text, services::Cp1256ToUtf8(error.what()));
  }
}

void MciCommands::CarryOut(const MciRequest& request, script::Host& host) {
  switch (request.verb) {
    case MciVerb::kOpen:
      Open(request, host);
      break;
    case MciVerb::kPlay: {
      MciDevice& device = devices_.Find(request.alias);
      device.Play(request.from_ms, request.to_ms);
      // The device may be gone once the wait is over.
      if (request.wait) device.WaitForRunEnd(host.Termination());
      break;
    }
    case MciVerb::kPause:
      devices_.Find(request.alias).Pause();
      break;
    case MciVerb::kResume:
      devices_.Find(request.alias).Resume();
      break;
    case MciVerb::kStop:
      devices_.Find(request.alias).Stop();
      break;
    case MciVerb::kSeekToStart:
      devices_.Find(request.alias).SeekToStart();
      break;
    case MciVerb::kClose:
      devices_.Close(request.alias);
      break;
    case MciVerb::kCloseAll:
      devices_.CloseAll();
      break;
    case MciVerb::kOpenDoor:
      door_.Open();
      break;
    case MciVerb::kCloseDoor:
      door_.Close();
      break;
  }
}

// The file takes the folder macros that the file commands' paths take.
void MciCommands::Open(const MciRequest& request, script::Host& host) {
  std::string path = request.file;
  // Folder macros are expanded only when the path begins with '['.
  if (path.starts_with('[')) path = script::ExpandFolderMacros(std::move(path), host);
  // The DOS-style path is resolved against the startup folders and then mapped to a host path. The
  // name as written is kept for the error messages.
  path = ParsePathDirect(path, folders_);
  devices_.Open(request.alias, paths_.ToHost(path), request.file);
  // Opening runs the event loop, in which the application may have begun to end.
  if (host.Termination().Requested()) devices_.CloseAll();
}

}  // namespace orvessa::app
