/*
 * Turns an object command into a host call. RunObjectCommand reads the object name and page name
 * from the line's arguments, finds the page, and hands the host an ObjectOperation built from the
 * text after the first ".". ObjectOperation reads its code as soon as it is built and keeps a
 * FunctionCall whose arguments are read only when asked for.
 */
#include "script/object_command.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "script/number_text.h"
#include "script/runtime.h"
#include "script/script_error.h"
#include "text/number_bases.h"
#include "text/search.h"

namespace orvessa::script {
namespace {

int OperationCode(std::string_view text) {
  try {
    // The code is the text before the first "(", or the whole text when there is none:
    // "7(120,#top+4)" gives 7.
    return text::StrToIntStrict(text.substr(0, text.find('(')));
  } catch (const std::runtime_error& error) {
    throw ScriptError(error.what());
  }
}

}  // namespace

ObjectOperation::ObjectOperation(Runtime& runtime, std::string_view text)
    : code_(OperationCode(text)), arguments_(runtime, text) {}

int ObjectOperation::Number(int k) const {
  const std::int64_t value = arguments_.Integer(k);
  // The 64-bit integer must also fit in an int, or it fails with the message of a failed
  // conversion.
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    throw ScriptError(kParsingFailed);
  }
  return static_cast<int>(value);
}

void RunObjectCommand(const CommandCall& call) {
  Runtime& runtime = call.runtime;
  const std::string_view line = call.line.value;
  Host& host = runtime.host;
  const FunctionCall arguments(runtime, line);
  std::string page_name = arguments.Text(2);
  if (page_name.empty()) page_name = host.PageName(host.CurrentPageNumber());
  const int page = host.FindPageByName(page_name);
  const std::string name = arguments.Text(1);
  // A page number below 1 means no page of that name; like a missing object, it ends the command
  // silently.
  if (page < 1 || !host.ObjectExists(page, name)) return;
  // The operation starts after the line's first ".", wherever that stands.
  const std::size_t dot = line.find('.');
  const std::string_view operation =
      dot == std::string_view::npos ? std::string_view() : line.substr(dot + 1);
  host.DoObjAction(page, name, ObjectOperation(runtime, operation));
}

}  // namespace orvessa::script
