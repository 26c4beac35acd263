#include "app/object_operations.h"

#include <QObject>
#include <string>

#include "app/list_box_operations.h"
#include "objects/kv_list_box.h"
#include "script/object_command.h"
#include "services/debug_log.h"

namespace orvessa::app {

void DoObjAction(QObject& object, const script::ObjectOperation& operation) {
  if (auto* list = dynamic_cast<objects::TKVListBox*>(&object)) {
    if (ApplyListBoxOperation(*list, operation)) return;
  }
  services::DebugLine(
      "script", "STUB: object operation " + std::to_string(operation.Code()) + " is not built yet");
}

}  // namespace orvessa::app
