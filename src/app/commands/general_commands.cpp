/*
 * Gives the script command table its player commands. Every theme's rows are wrapped in a run that
 * parses the call's arguments and hands the row a GeneralCommand. The GeneralCommand helpers reach
 * page windows by number through the page table.
 */
#include "app/commands/general_commands.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

#include "app/keyboard_layout.h"
#include "app/page_table.h"
#include "script/command_table.h"
#include "script/function_call.h"
#include "script/runtime.h"

namespace orvessa::app {

TKVForm* GeneralCommand::ScriptWindow() const {
  return context.pages.GetFormByNum(call.target.page);
}

TKVForm* GeneralCommand::CurrentPage() const {
  return context.pages.GetFormByNum(context.pages.CurrentPageNumber());
}

void GeneralCommand::SetTextVariable(std::string_view name, const std::string& value) const {
  call.runtime.values.SetStringVar(name, value);
}

void RegisterGeneralCommands(script::CommandTable& table, const GeneralCommandContext& context) {
  // Shared by the runs, which the table keeps as long as the runtime lives.
  auto shared = std::make_shared<std::pair<GeneralCommandContext, KeyboardLayout>>(
      std::piecewise_construct, std::forward_as_tuple(context), std::forward_as_tuple());
  // A number that appears in two themes also fails at Register below.
  for (auto theme : {WindowStateCommands(), ShellCommands(), DialogCommands(), FontCommands(),
                     CreatedObjectCommands(), KeyboardLayoutCommands(), ToneCommands(),
                     EmbeddedDataCommands()}) {
    for (const GeneralCommandRow& row : theme) {
      // Each run holds the shared pointer, so the copied context and the one KeyboardLayout
      // outlive this function and are the same for every row.
      auto run = [shared, run = row.run](const script::CommandCall& call) {
        // Arguments are parsed afresh from the call's line on each run.
        const script::FunctionCall arguments(call.runtime, call.line.value);
        run(GeneralCommand{shared->first, shared->second, call, arguments});
      };
      if (!table.Register(row.number, std::move(run))) {
        throw std::logic_error("command " + std::to_string(row.number) +
                               " is no player row, or has a run already");
      }
    }
  }
}

}  // namespace orvessa::app
