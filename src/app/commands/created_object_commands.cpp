/*
 * Provides general command 40, which makes a run-time object of a named kind on the page it picks
 * on the main thread.
 */
#include "app/commands/general_commands.h"
#include "app/created_objects.h"
#include "app/main_thread_call.h"
#include "app/page_table.h"
#include "app/tkv_form.h"
#include "script/command_call.h"
#include "script/function_call.h"

namespace orvessa::app {
namespace {

// 40: on the current page.
void CreateObjectCommand(const GeneralCommand& command) {
  const std::string kind = command.arguments.Text(1);
  const std::string name = command.arguments.Text(2);
  OnMainThread([&] {
    int page_number = command.context.pages.CurrentPageNumber();
    TKVForm* page = command.context.pages.GetFormByNum(page_number);
    // Before any page was active the script's own window takes the object.
    if (page == nullptr) {
      // The page number passed on then matches the window used: the script's own target page, not
      // the current one.
      page_number = command.call.target.page;
      page = command.ScriptWindow();
    }
    CreateObject(*page, page_number, kind, name, command.context.build,
                 command.context.bind_object);
  });
}

// CreatedObjectCommands hands out this table; RegisterGeneralCommands gives each row its run.
constexpr GeneralCommandRow kRows[] = {
    {40, CreateObjectCommand},
};

}  // namespace

std::span<const GeneralCommandRow> CreatedObjectCommands() {
  return kRows;
}

}  // namespace orvessa::app
