#include "script/page_commands.h"

#include <optional>
#include <string>

#include "script/function_call.h"
#include "script/runtime.h"

namespace orvessa::script {
namespace {

enum Command {
  kGoFirstPage = 11,
  kGoLastPage = 12,
  kGoNextPage = 13,
  kGoPreviousPage = 14,
  kGoToPage = 15,
};

// The number of the page to go to; nothing past either end.
std::optional<int> TargetPage(Host& host, int number) {
  const int current = host.CurrentPageNumber();
  switch (number) {
    case kGoFirstPage:
      return 1;
    case kGoLastPage:
      return host.PageCount();
    case kGoNextPage:
      if (current + 1 <= host.PageCount()) return current + 1;
      return std::nullopt;
    default:
      if (current - 1 >= 1) return current - 1;
      return std::nullopt;
  }
}

}  // namespace

bool RunPageCommand(Runtime& runtime, int number, std::string_view line) {
  if (number < kGoFirstPage || number > kGoToPage) return false;
  Host& host = runtime.host;
  host.SetLastWindowFlag();
  if (number == kGoToPage) {
    host.ShowPageByName(FunctionCall(runtime, line).Text(1));
  } else if (const std::optional<int> page = TargetPage(host, number)) {
    host.ShowPageByName(host.PageName(*page));
  }
  return true;
}

}  // namespace orvessa::script
