#include "script/page_commands.h"

#include <string>

#include "script/function_call.h"
#include "script/runtime.h"

namespace orvessa::script {
namespace {

// The flag goes on before the page count and the page on show are asked for.
Host& FlaggedHost(const CommandCall& call) {
  Host& host = call.runtime.host;
  host.SetLastWindowFlag();
  return host;
}

void ShowPage(Host& host, int page) {
  host.ShowPageByName(host.PageName(page));
}

}  // namespace

void GoFirstPage(const CommandCall& call) {
  ShowPage(FlaggedHost(call), 1);
}

void GoLastPage(const CommandCall& call) {
  Host& host = FlaggedHost(call);
  ShowPage(host, host.PageCount());
}

// Nothing past either end.
void GoNextPage(const CommandCall& call) {
  Host& host = FlaggedHost(call);
  const int next = host.CurrentPageNumber() + 1;
  if (next <= host.PageCount()) ShowPage(host, next);
}

void GoPreviousPage(const CommandCall& call) {
  Host& host = FlaggedHost(call);
  const int previous = host.CurrentPageNumber() - 1;
  if (previous >= 1) ShowPage(host, previous);
}

void GoToPage(const CommandCall& call) {
  Host& host = FlaggedHost(call);
  host.ShowPageByName(FunctionCall(call.runtime, call.line.value).Text(1));
}

}  // namespace orvessa::script
