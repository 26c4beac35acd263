#include <QApplication>
#include <chrono>

#include "app/commands/general_commands.h"
#include "app/main_thread_call.h"
#include "app/tone_output.h"
#include "script/command_call.h"
#include "script/function_call.h"
#include "script/host.h"
#include "script/runtime.h"

namespace orvessa::app {
namespace {

// A generated beep where the desktop has no bell of its own.
constexpr double kBeepFrequency = 880;
constexpr std::chrono::milliseconds kBeepLength{150};

bool DesktopHasBell() {
  return QGuiApplication::platformName().startsWith("xcb");
}

// 43: every beep type sounds the same bell.
void SystemBeep(const GeneralCommand& command) {
  command.arguments.Integer(1);  // the type must still evaluate
  if (OnMainThread([] {
        if (!DesktopHasBell()) return false;
        QApplication::beep();
        return true;
      })) {
    return;
  }
  PlayTone(kBeepFrequency, kBeepLength, command.call.runtime.host.Termination());
}

// 44
void PlayToneCommand(const GeneralCommand& command) {
  const double frequency = command.arguments.Number(1);
  const std::chrono::milliseconds duration{command.arguments.Integer(2)};
  PlayTone(frequency, duration, command.call.runtime.host.Termination());
}

constexpr GeneralCommandRow kRows[] = {
    {43, SystemBeep},
    {44, PlayToneCommand},
};

}  // namespace

std::span<const GeneralCommandRow> ToneCommands() {
  return kRows;
}

}  // namespace orvessa::app
