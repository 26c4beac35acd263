/*
 * Runs a page-window command by its number. The four theme tables are searched in order, and the
 * first entry with that number runs. It gets a PageCommand that looks up its windows through the
 * page table only when asked.
 */
#include "app/page_window_commands.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "app/page_table.h"
#include "script/function_call.h"

namespace orvessa::app {

TKVForm* PageCommand::ScriptWindow() const {
  return context.pages.GetFormByNum(script_page);
}

TKVForm* PageCommand::CurrentPage() const {
  return context.pages.GetFormByNum(context.pages.CurrentPageNumber());
}

TKVForm* PageCommand::NamedPage() const {
  return PageByName(arguments.Text(1));
}

TKVForm* PageCommand::PageByName(std::string_view name) const {
  const int number = context.pages.FindPageByName(name);
  // The not-found result -1, like any number below 1, gives no window.
  return number < 1 ? nullptr : context.pages.GetFormByNum(number);
}

bool PageCommand::Flag(int k) const {
  // For example, 0 is false, while 1 and 2 are true.
  return arguments.Integer(k) >= 1;
}

int PageCommand::Int(int k) const {
  // The value is held within int range, so 5000000000 becomes INT_MAX.
  return static_cast<int>(std::clamp<std::int64_t>(arguments.Integer(k), INT_MIN, INT_MAX));
}

bool RunPageWindowCommand(const PageWindowCommandContext& context, int number, int script_page,
                          const script::FunctionCall& arguments) {
  for (auto table :
       {PageShowCommands(), PageSettingCommands(), PageFrameCommands(), PageBackgroundCommands()}) {
    for (const PageWindowCommand& command : table) {
      if (command.number != number) continue;
      // Only the first matching entry runs.
      command.run(PageCommand{context, script_page, arguments});
      return true;
    }
  }
  return false;
}

}  // namespace orvessa::app
