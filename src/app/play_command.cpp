#include "app/play_command.h"

#include <QApplication>
#include <optional>

#include "app/display_check.h"
#include "app/play_session.h"
#include "app/presentation_opening.h"
#include "app/qt_warm_up.h"
#include "app/quit_timer.h"
#include "app/signal_quit.h"
#include "script/exec_console.h"
#include "script/headless_host.h"
#include "services/dos_paths.h"

namespace orvessa::app {
namespace {

// A blank presentation in the working folder, which is its drive D:. A signal or the timed quit
// ends its scripts as they end the player's.
int RunEmptyConsole(const CommandLine& line, std::ostream& out, std::ostream& err) {
  services::DriveTableConfig config;
  config.presentation_folder = std::filesystem::current_path();
  services::DosPaths paths{services::DriveTable(config)};
  script::HeadlessHost host(paths, "Main", {"D:\\orvessa.exe"});
  script::TerminateRequest& termination = host.Termination();
  const SignalQuit quit_on_signal([&termination] { termination.Request(); });
  std::optional<QuitTimer> quit_timer;
  if (line.quit_after_ms) {
    quit_timer.emplace(std::chrono::milliseconds(*line.quit_after_ms),
                       [&termination] { termination.Request(); });
  }
  return script::RunExecConsole(line.exec_texts, line.print_vars, out, err, host);
}

}  // namespace

int PlayCommand(const CommandLine& line, const PresentationStart& start, std::ostream& out,
                std::ostream& err, services::FontConfiguration fonts) {
  if (line.empty) return RunEmptyConsole(line, out, err);
  // The platform plug-in is chosen when the application object is created.
  if (line.offscreen) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  } else if (!DisplayAvailable(services::ProcessEnvironment)) {
    err << kNoDisplayMessage;
    return 1;
  }
  int argc = 1;
  char program[] = "orvessa";
  char* argv[] = {program, nullptr};
  // Opened on the other core while Qt starts.
  std::future<container::PresentationFile> opening = OpenPresentationMeanwhile(start.file);
  fonts.MakeCurrent();
  QApplication application(argc, argv);
  const QtWarmUp warm_up;
  return PlayPresentation(line, start, out, err, std::move(opening));
}

}  // namespace orvessa::app
