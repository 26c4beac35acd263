// The numbered text functions that ask the host: command line, clipboard, registry, pages and
// the objects on the page on show.
#include <cstdint>
#include <string>
#include <vector>

#include "script/function_call.h"
#include "script/host.h"
#include "script/runtime.h"

namespace orvessa::script {
namespace {

// Converts argument k into an int for the host calls.
int IntArgument(const FunctionCall& call, int k) {
  const std::int64_t value = call.Integer(k);
  // Clamps rather than wraps: 5e9 becomes INT32_MAX, so a huge index reaches the host as the
  // largest int.
  return value < INT32_MIN ? INT32_MIN : value > INT32_MAX ? INT32_MAX : static_cast<int>(value);
}

std::string CommandLineArgument(const FunctionCall& call) {
  const std::int64_t n = call.Integer(1);
  const std::vector<std::string> arguments = call.host().CommandLine();
  // Index 0 is the program's own path; a negative or too large index gives the empty text.
  return n >= 0 && n < static_cast<std::int64_t>(arguments.size()) ? arguments[n] : "";
}

std::string ClipboardAsText(const FunctionCall& call) {
  return call.host().ClipboardText();
}

std::string RegReadText(const FunctionCall& call) {
  return call.runtime().registry.ReadString(call.Text(1));
}

std::string FlashVariable(const FunctionCall& call) {
  const std::string object = call.Text(1);
  const std::string variable = call.Text(2);
  return call.host().FlashVariable(object, variable);
}

std::string ListItemText(const FunctionCall& call) {
  const std::string object = call.Text(1);
  return call.host().ListItemText(object, IntArgument(call, 2));
}

std::string ListSelectedIndexes(const FunctionCall& call) {
  std::string text;
  for (int index : call.host().ListSelectedIndexes(call.Text(1))) {
    // Every index is followed by a comma, the last one too: selections 2 and 5 give "2,5,"; none
    // gives "".
    text.append(std::to_string(index)).append(",");
  }
  return text;
}

std::string CurrentPageName(const FunctionCall& call) {
  Host& host = call.host();
  return host.PageName(host.CurrentPageNumber());
}

// A number outside the page table names no page.
std::string PageName(const FunctionCall& call) {
  const std::int64_t page = call.Integer(1);
  Host& host = call.host();
  // The range check against PageCount keeps out-of-range numbers from reaching the host's
  // PageName.
  return page >= 1 && page <= host.PageCount() ? host.PageName(static_cast<int>(page)) : "";
}

// Codes 9, 10, 29, 32, 33, 34, 37 and 38; BuildFunctionArray merges them into the numbered table.
constexpr NumberedFunction kFunctions[] = {
    {9, CommandLineArgument}, {10, ClipboardAsText},     {29, RegReadText},     {32, FlashVariable},
    {33, ListItemText},       {34, ListSelectedIndexes}, {37, CurrentPageName}, {38, PageName},
};

}  // namespace

std::span<const NumberedFunction> HostFunctions() {
  return kFunctions;
}

}  // namespace orvessa::script
