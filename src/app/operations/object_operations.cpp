/*
 * DoObjAction finds the table row for the operation's code and the object's kind, logs a missing
 * or unbuilt row on the script channel, and otherwise applies it; afterwards a browser is reloaded
 * in every case except a destroy that was applied.
 */
#include "app/operations/object_operations.h"

#include <QObject>
#include <string>

#include "app/operations/operation_table.h"
#include "objects/kv_browser.h"
#include "objects/page_object.h"
#include "script/object_command.h"
#include "services/debug_log.h"

namespace orvessa::app {
namespace {

// After this code's operation the function returns at once, before the browser reload.
constexpr int kDestroyObject = 0;

}  // namespace

void DoObjAction(QObject& object, const script::ObjectOperation& operation,
                 const ObjectOperationContext& context) {
  const int code = operation.Code();
  const ObjectOperationRow* row = FindObjectOperation(code, object);
  const std::string number = "object operation " + std::to_string(code);
  if (row == nullptr) {
    services::DebugLine(services::DebugChannel::kScript,
                        number + " is not for this kind of object");
  } else if (row->status == OperationStatus::kNotBuilt) {
    services::DebugLine(services::DebugChannel::kScript,
                        "STUB: " + number + " (" + std::string(row->name) + ") is not built yet");
  } else {
    row->apply(object, operation, context);
    if (code == kDestroyObject) return;
  }
  // The pane shows what the operation changed; a reload that fails is of no concern.
  if (objects::IsKind(object, objects::ObjectKind::kBrowser)) {
    static_cast<objects::TKVBrowser&>(object).ReloadQuietly();
  }
}

}  // namespace orvessa::app
