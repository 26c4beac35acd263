#include "app/operations/plugin_operations.h"

#include <optional>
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

using panes::CallGuarded;
using panes::PluginExport;

constexpr int kErrorIcon = 0x10;

// The rows' kinds vouch for the cast.
objects::TKVMPlugin& Pane(QObject& object) {
  return static_cast<objects::TKVMPlugin&>(object);
}

// A failure inside the library reaches the script as its error.
void ThrowIfFailed(const std::optional<std::string>& failure) {
  if (failure) throw script::ScriptError("Plug-in " + *failure);
}

template <class Call>
void CallOrThrow(Call&& call) {
  ThrowIfFailed(CallGuarded(call));
}

// The library's new state on screen.
void Redraw(objects::TKVMPlugin& pane) {
  if (auto draw = PluginExport<OrvessaDraw>(pane.Library, "Draw")) {
    ThrowIfFailed(panes::DrawWithPixels(pane, draw));
  }
}

}  // namespace

void SendToPlugin(QObject& object, const script::ObjectOperation& operation,
                  const ObjectOperationContext&) {
  auto& pane = Pane(object);
  const std::string written = text::StripSpaces(operation.Raw(1), true);
  if (written.starts_with('$') || written.starts_with('"')) {
    const std::string text = operation.Text(1);
    auto set_file = PluginExport<OrvessaSetFile>(pane.Library, "SetFile");
    if (set_file == nullptr) return;
    CallOrThrow([&] { set_file(text.c_str()); });
  } else {
    const int number = operation.Number(1);
    auto set_data = PluginExport<OrvessaSetData>(pane.Library, "SetData");
    if (set_data == nullptr) return;
    CallOrThrow([&] { set_data(number); });
  }
  Redraw(pane);
}

void CallPlugin(QObject& object, const script::ObjectOperation& operation,
                const ObjectOperationContext&) {
  auto& pane = Pane(object);
  const std::string name = operation.Text(1);
  auto action = PluginExport<OrvessaAction>(pane.Library, name.c_str());
  if (action == nullptr) return;
  // The library's own failures are its business here.
  if (CallGuarded([&] { action(); })) return;
  Redraw(pane);
}

void ReadFromPlugin(QObject& object, const script::ObjectOperation& operation,
                    const ObjectOperationContext&) {
  auto& pane = Pane(object);
  script::Runtime& runtime = operation.runtime();
  const std::string reference = text::StripSpaces(operation.Raw(1), true);
  const std::string name = reference.empty() ? std::string() : reference.substr(1);
  if (reference.starts_with('$')) {
    auto get_file = PluginExport<OrvessaGetFile>(pane.Library, "GetFile");
    if (get_file == nullptr) return;
    std::string text;
    CallOrThrow([&] {
      const char* returned = get_file();
      text = returned ? returned : "";
    });
    runtime.values.SetStringVar(name, text);
  } else if (reference.starts_with('#') || reference.starts_with('!')) {
    auto get_data = PluginExport<OrvessaGetData>(pane.Library, "GetData");
    if (get_data == nullptr) return;
    int number = 0;
    CallOrThrow([&] { number = get_data(); });
    runtime.values.SetNumberVar(name, number);
  } else {
    runtime.host.ShowMessageBox("Orvessa Syntax Error: Excepted (! / $ / #)", "Syntax Error",
                                kErrorIcon);
  }
}

void ResizePlugin(QObject& object, const script::ObjectOperation& operation,
                  const ObjectOperationContext&) {
  auto& pane = Pane(object);
  ResizeObject(pane, operation);
  auto draw = PluginExport<OrvessaDraw>(pane.Library, "Draw");
  if (draw == nullptr) return;
  CallOrThrow([&] { draw(nullptr, 0, 0, pane.width(), pane.height()); });
}

}  // namespace orvessa::app::operations
