/*
 * Carries script operations on plug-in panes to the pane's library through CallLibrary, and turns
 * the results into script effects. Each operation casts the object to a plug-in pane and makes one
 * library call. On a kReturned result it redraws the pane or stores the value in a script
 * variable. Results that ThrowIfFailed rejects become a ScriptError, except in CallPlugin, which
 * looks only for kReturned.
 */
#include "app/operations/plugin_operations.h"

#include <string>

#include "app/operations/common_operations.h"
#include "app/panes/plugin_calls.h"
#include "objects/kv_plugin.h"
#include "script/object_command.h"
#include "script/runtime.h"
#include "script/script_error.h"
#include "text/strip.h"

namespace orvessa::app::operations {
namespace {

using panes::CallLibrary;
using services::PluginCallResult;
using services::plugin_wire::CallKind;
using Status = PluginCallResult::Status;

constexpr int kErrorIcon = 0x10;

// The rows' kinds vouch for the cast.
objects::TKVMPlugin& Pane(QObject& object) {
  return static_cast<objects::TKVMPlugin&>(object);
}

// A failure inside the library, or of its helper, reaches the script as its error; a call given
// up because the run ends is none.
const PluginCallResult& ThrowIfFailed(const PluginCallResult& result) {
  if (result.status == Status::kFailed || result.status == Status::kEnded) {
    throw script::ScriptError("Plug-in " + result.text);
  }
  return result;
}

// The library's new state on screen.
void Redraw(objects::TKVMPlugin& pane) {
  ThrowIfFailed(panes::DrawWithPixels(pane));
}

}  // namespace

void SendToPlugin(QObject& object, const script::ObjectOperation& operation,
                  const ObjectOperationContext&) {
  auto& pane = Pane(object);
  // The raw text of the argument decides the call. A leading $ or quote, as in `$name` or
  // `"a.txt"`, sends text through SetFile. Anything else, as in `12`, is read as a number and sent
  // through SetData.
  const std::string written = text::StripSpaces(operation.Raw(1), true);
  const PluginCallResult& sent =
      written.starts_with('$') || written.starts_with('"')
          ? CallLibrary(pane,
                        {.kind = CallKind::kText, .name = "SetFile", .text = operation.Text(1)})
          : CallLibrary(
                pane,
                {.kind = CallKind::kNumber, .name = "SetData", .number = operation.Number(1)});
  // Only a returned call redraws; any other status that does not throw leaves the screen as it is.
  if (ThrowIfFailed(sent).status == Status::kReturned) Redraw(pane);
}

void CallPlugin(QObject& object, const script::ObjectOperation& operation,
                const ObjectOperationContext&) {
  auto& pane = Pane(object);
  // The library's own failures are its business here.
  if (CallLibrary(pane, {.kind = CallKind::kVoid, .name = operation.Text(1)}).status ==
      Status::kReturned) {
    Redraw(pane);
  }
}

void ReadFromPlugin(QObject& object, const script::ObjectOperation& operation,
                    const ObjectOperationContext&) {
  auto& pane = Pane(object);
  script::Runtime& runtime = operation.runtime();
  const std::string reference = text::StripSpaces(operation.Raw(1), true);
  // Drops the leading character, so `$title` names the variable `title`. An empty reference gives
  // an empty name and falls through to the syntax message below.
  const std::string name = reference.empty() ? std::string() : reference.substr(1);
  if (reference.starts_with('$')) {
    const auto read = CallLibrary(pane, {.kind = CallKind::kGetText, .name = "GetFile"});
    if (ThrowIfFailed(read).status == Status::kReturned)
      runtime.values.SetStringVar(name, read.text);
  } else if (reference.starts_with('#') || reference.starts_with('!')) {
    const auto read = CallLibrary(pane, {.kind = CallKind::kGetNumber, .name = "GetData"});
    if (ThrowIfFailed(read).status == Status::kReturned) {
      // The library's number is narrowed to int before it is stored.
      runtime.values.SetNumberVar(name, static_cast<int>(read.number));
    }
  } else {
    // Any other leading character only shows a message box: no library call is made and no
    // ScriptError is thrown.
    runtime.host.ShowMessageBox("Orvessa Syntax Error: Excepted (! / $ / #)", "Syntax Error",
                                kErrorIcon);
  }
}

void ResizePlugin(QObject& object, const script::ObjectOperation& operation,
                  const ObjectOperationContext&) {
  auto& pane = Pane(object);
  // The pane is resized first, so width() and height() below hand the new size to the library's
  // Draw.
  ResizeObject(pane, operation);
  ThrowIfFailed(CallLibrary(pane, {.kind = CallKind::kDrawSize,
                                   .name = "Draw",
                                   .width = pane.width(),
                                   .height = pane.height()}));
}

}  // namespace orvessa::app::operations
