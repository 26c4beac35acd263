/*
 * Provides command 42, which switches the player's typing layout by a language code the script
 * gives.
 */
#include "app/commands/general_commands.h"
#include "app/keyboard_layout.h"
#include "app/main_thread_call.h"
#include "script/function_call.h"
#include "services/codepage.h"
#include "services/debug_log.h"

namespace orvessa::app {
namespace {

// 42: a1 is the layout's hexadecimal language code.
void SetKeyboardLayout(const GeneralCommand& command) {
  const std::string code = command.arguments.Text(1);
  const std::optional<TypingLayout> layout = TypingLayoutFromCode(code);
  // An unknown code is no script error: it is logged on the script channel, and typing keeps the
  // desktop's layout.
  if (!layout) {
    services::DebugLine(services::DebugChannel::kScript,
                        "STUB: keyboard layout " + services::Cp1256ToUtf8(code) +
                            " is not known; typing follows the desktop's");
    return;
  }
  // The shared KeyboardLayout is changed only on the main thread.
  OnMainThread([&] { command.keyboard.Select(*layout); });
}

constexpr GeneralCommandRow kRows[] = {
    {42, SetKeyboardLayout},
};

}  // namespace

std::span<const GeneralCommandRow> KeyboardLayoutCommands() {
  return kRows;
}

}  // namespace orvessa::app
