#include <QCoreApplication>
#include <QProcess>
#include <string>

#include "app/commands/general_commands.h"
#include "app/main_thread_call.h"
#include "app/qt_host.h"
#include "app/run_file.h"
#include "objects/qt_text.h"
#include "script/function_call.h"
#include "services/codepage.h"
#include "services/debug_log.h"
#include "services/dos_paths.h"
#include "services/kernel_box.h"

// Opening files as the Windows shell did: nothing the script can see fails. Programs start
// with their arguments as a list, never through a shell.
namespace orvessa::app {
namespace {

void Note(const std::string& line) {
  services::DebugLine(services::DebugChannel::kScript, line);
}

void Start(const QString& program, const QStringList& arguments) {
  if (!QProcess::startDetached(program, arguments)) {
    Note("could not start " + program.toStdString());
  }
}

// In the box, a file or address goes to the desktop only when the person agrees, each time;
// offscreen nobody can.
bool PersonAgreesToOpen(const GeneralCommand& command, const QString& target) {
  if (!services::InBox()) return true;
  constexpr int kYesNoWarningDefaultNo = 0x4 | 0x30 | 0x100;
  const bool agreed = !command.context.offscreen && OnMainThread([&] {
    return command.context.player.AskMessageBox(
               QCoreApplication::translate("RunFile",
                                           "This presentation plays in a sandbox and asks to "
                                           "open:\n\n%1\n\nOpen it?")
                   .arg(target),
               QCoreApplication::translate("RunFile", "Orvessa sandbox"),
               kYesNoWarningDefaultNo) == script::BoxAnswer::kYes;
  });
  if (!agreed) Note("RunFile: refused in the sandbox: " + target.toStdString());
  return agreed;
}

// The desktop's default application; it takes no parameters.
void OpenWithDesktop(const GeneralCommand& command, const QString& target, std::int64_t show_mode) {
  if (ShowsNothing(show_mode)) {
    Note("RunFile: shown hidden, " + target.toStdString() + " is not opened");
    return;
  }
  if (!PersonAgreesToOpen(command, target)) return;
  if (const std::optional<QString> opener = DesktopOpener()) {
    Start(*opener, {target});
  } else {
    Note("RunFile: no desktop opener (xdg-open) for " + target.toStdString());
  }
}

// Presentations on one disc chain to each other: a new player plays the other one. Hidden, it
// plays without a window.
void StartPresentation(const std::filesystem::path& file, const QStringList& parameters,
                       std::int64_t show_mode) {
  QStringList arguments;
  if (ShowsNothing(show_mode)) arguments << "--offscreen";
  arguments << QString::fromStdString(file.string()) << parameters;
  Start(QCoreApplication::applicationFilePath(), arguments);
}

// 21
void RunFile(const GeneralCommand& command) {
  const std::string target = command.context.player.ParsePathDirect(command.arguments.Text(1));
  const std::string parameters = command.arguments.Text(2);
  const std::int64_t show_mode = command.arguments.Integer(3);
  if (IsAddress(target)) {
    OpenWithDesktop(command, objects::FromCp1256(target), show_mode);
    return;
  }
  std::filesystem::path file;
  try {
    file = command.context.paths.ToHost(target);
  } catch (const services::DosPathError& error) {
    Note(std::string("RunFile: ") + error.what());
    return;
  }
  switch (ClassifyFile(file)) {
    case FileLaunch::kMissing:
      Note("RunFile: no file " + file.string());
      break;
    case FileLaunch::kPresentation:
      StartPresentation(file, SplitParameters(parameters), show_mode);
      break;
    case FileLaunch::kWindowsProgram:
      Note("STUB: RunFile cannot run the Windows program " + services::Cp1256ToUtf8(target));
      break;
    case FileLaunch::kDocument:
      OpenWithDesktop(command, QString::fromStdString(file.string()), show_mode);
      break;
  }
}

constexpr GeneralCommandRow kRows[] = {
    {21, RunFile},
};

}  // namespace

std::span<const GeneralCommandRow> ShellCommands() {
  return kRows;
}

}  // namespace orvessa::app
