#include "app/play_session.h"

#include <QApplication>
#include <QFile>
#include <QPixmap>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/drop_to_play.h"
#include "app/message_boxes.h"
#include "app/player.h"
#include "app/quit_timer.h"
#include "app/signal_quit.h"
#include "script/exec_console.h"

namespace orvessa::app {
namespace {

constexpr int kScreenshotFailed = 1;
// How long the end waits for script threads, which stop at their next line.
constexpr std::chrono::milliseconds kScriptThreadsGrace(300);

bool SaveScreenshot(PageTable& pages, const Screenshot& shot, std::ostream& err) {
  TKVForm* form = pages.GetFormByNum(shot.page);
  if (!form) {
    err << "orvessa: --screenshot: there is no page " << shot.page << '\n';
    return false;
  }
  if (!form->grab().save(QString::fromStdString(shot.file), "PNG")) {
    err << "orvessa: --screenshot: cannot write " << shot.file << '\n';
    return false;
  }
  return true;
}

bool SaveThumbnail(PageTable& pages, const Thumbnail& thumbnail, std::ostream& err) {
  TKVForm* form = pages.GetFormByNum(1);
  if (!form) return false;
  const QPixmap scaled = form->grab().scaled(thumbnail.size, thumbnail.size, Qt::KeepAspectRatio,
                                             Qt::SmoothTransformation);
  if (thumbnail.output_fd >= 0) {
    QFile out;
    if (out.open(thumbnail.output_fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle) &&
        scaled.save(&out, "PNG")) {
      return true;
    }
  } else if (scaled.save(QString::fromStdString(thumbnail.file), "PNG")) {
    return true;
  }
  err << "orvessa: --thumbnail: cannot write " << thumbnail.file << '\n';
  return false;
}

// The first failure decides the exit code.
void NoteExitCode(int& exit_code, int code) {
  if (exit_code == 0) exit_code = code;
}

}  // namespace

int PlayPresentation(const CommandLine& line, const PresentationStart& start, std::ostream& out,
                     std::ostream& err, std::future<container::PresentationFile> opening) {
  MessageBoxes boxes(line.offscreen, err);
  Player player({start.file, line.presentation_args, line.offscreen, start.drive_d, start.cdrom,
                 line.thumbnail.has_value()},
                boxes, std::move(opening));
  // Before the loading writes its first file, so that a signal never leaves files behind.
  SignalQuit quit_on_signal([&player] { player.RequestShutdown(); });
  if (!player.Load()) return player.ExitCode();

  int exit_code = 0;
  std::optional<QuitTimer> quit_timer;
  player.SetFirstShownHook([&] {
    if (line.quit_after_ms) {
      quit_timer.emplace(std::chrono::milliseconds(*line.quit_after_ms),
                         [&player] { player.RequestShutdown(); });
    }
    // A thumbnail runs no script, --exec texts neither.
    if (line.thumbnail) {
      if (!SaveThumbnail(player.Pages(), *line.thumbnail, err)) {
        NoteExitCode(exit_code, kScreenshotFailed);
      }
      player.RequestShutdown();
      return;
    }
    if (player.Scripts().Stopped()) return;
    NoteExitCode(exit_code, script::RunExecTexts(player.Runtime(), line.exec_texts, err));
    for (const Screenshot& shot : line.screenshots) {
      if (!SaveScreenshot(player.Pages(), shot, err)) NoteExitCode(exit_code, kScreenshotFailed);
    }
  });
  const DropToPlay drops;
  player.ShowPages();
  const int loop_code = QApplication::exec();

  if (line.print_vars) script::PrintVars(player.Runtime().values, out);
  NoteExitCode(exit_code, player.Scripts().ExitCode());
  NoteExitCode(exit_code, loop_code);
  if (!player.Runtime().threads.WaitUntilIdle(kScriptThreadsGrace)) {
    // A thread stuck in a long command is not waited for; what the run changed on the machine
    // is put back already, and the thread must not see the player go.
    out.flush();
    err.flush();
    std::fflush(nullptr);
    std::_Exit(exit_code);
  }
  return exit_code;
}

}  // namespace orvessa::app
