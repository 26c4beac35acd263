/*
 * Implements the lookups and argument readers of PageCommand and registers every theme's rows with
 * the command table. Each registered run builds the call's arguments and then, on the main thread,
 * runs the row's handler with a PageCommand for the call's target page. Pages are looked up anew
 * each time a handler asks, not stored.
 */
#include "app/commands/page_window_commands.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/main_thread_call.h"
#include "app/page_table.h"
#include "script/command_table.h"
#include "script/function_call.h"

namespace orvessa::app {

// script_page is the target page of the call that runs the command.
TKVForm* PageCommand::ScriptWindow() const {
  return context.pages.GetFormByNum(script_page);
}

TKVForm* PageCommand::CurrentPage() const {
  // The current page number is read from the page table at the moment of the call.
  return context.pages.GetFormByNum(context.pages.CurrentPageNumber());
}

TKVForm* PageCommand::NamedPage() const {
  return PageByName(arguments.Text(1));
}

TKVForm* PageCommand::PageByName(std::string_view name) const {
  const int number = context.pages.FindPageByName(name);
  // FindPageByName gives a number below 1 for an unknown name, which becomes null.
  return number < 1 ? nullptr : context.pages.GetFormByNum(number);
}

bool PageCommand::Flag(int k) const {
  // For example 0 or -3 give false, 1 or 7 give true.
  return arguments.Integer(k) >= 1;
}

int PageCommand::Int(int k) const {
  // For example 3000000000 becomes INT_MAX and -3000000000 becomes INT_MIN.
  return static_cast<int>(std::clamp<std::int64_t>(arguments.Integer(k), INT_MIN, INT_MAX));
}

void RegisterPageWindowCommands(script::CommandTable& table,
                                const PageWindowCommandContext& context) {
  // Themes register in this order; a failing number throws after the rows before it are
  // registered.
  for (auto theme :
       {PageShowCommands(), PageSettingCommands(), PageFrameCommands(), PageBackgroundCommands()}) {
    for (const PageWindowCommand& command : theme) {
      auto on_main_thread = [context, run = command.run](const script::CommandCall& call) {
        const script::FunctionCall arguments(call.runtime, call.line.value);
        OnMainThread([&] { run(PageCommand{context, call.target.page, arguments}); });
      };
      // Register refuses a number that is no page-window row or that already has a run.
      if (!table.Register(command.number, std::move(on_main_thread))) {
        throw std::logic_error("command " + std::to_string(command.number) +
                               " is no page-window row, or has a run already");
      }
    }
  }
}

}  // namespace orvessa::app
