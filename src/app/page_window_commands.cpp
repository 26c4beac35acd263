#include "app/page_window_commands.h"

#include "script/function_call.h"

namespace orvessa::app {

bool RunPageWindowCommand(const PageWindowCommandContext&, int, int, const script::FunctionCall&) {
  return false;
}

}  // namespace orvessa::app
