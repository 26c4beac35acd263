/*
 * Routes a script's object operation to a handler chosen by the object's class and, if none
 * applies it, on to the script operations and then the operations common to every object.
 * ApplyClassOperation picks its handler by the first dynamic_cast that matches. DoObjAction's ||
 * chain stops at the first handler that reports the operation applied. Afterwards, an operation
 * that no handler applied, and any operation on a browser, is checked against AwaitsUnbuiltPart
 * and may be written to the script debug channel.
 */
#include "app/object_operations.h"

#include <QObject>
#include <string>

#include "app/common_operations.h"
#include "app/control_operations.h"
#include "app/image_operations.h"
#include "app/list_box_operations.h"
#include "app/script_operations.h"
#include "app/shape_operations.h"
#include "objects/kelovarin_shape.h"
#include "objects/kv_browser.h"
#include "objects/kv_button.h"
#include "objects/kv_edit.h"
#include "objects/kv_flash.h"
#include "objects/kv_image.h"
#include "objects/kv_list_box.h"
#include "objects/kv_plugin.h"
#include "objects/kv_sound.h"
#include "objects/kv_text.h"
#include "objects/kv_video.h"
#include "script/object_command.h"
#include "services/debug_log.h"

namespace orvessa::app {
namespace {

// Codes that this file compares against operation.Code().
constexpr int kDestroyObject = 0;
constexpr int kSetLoop = 42;
constexpr int kSaveItems = 100;
constexpr int kLoadItems = 101;

// True when the object's own class handler took the operation; false for any other class, so
// DoObjAction goes on to the script and common handlers.
bool ApplyClassOperation(QObject& object, const script::ObjectOperation& operation) {
  if (auto* text = dynamic_cast<objects::TKVText*>(&object)) {
    return ApplyTextOperation(*text, operation);
  }
  if (auto* edit = dynamic_cast<objects::TKVEdit*>(&object)) {
    return ApplyEditOperation(*edit, operation);
  }
  if (auto* button = dynamic_cast<objects::TKVButton*>(&object)) {
    return ApplyButtonOperation(*button, operation);
  }
  if (auto* image = dynamic_cast<objects::TKVImage*>(&object)) {
    return ApplyImageOperation(*image, operation);
  }
  if (auto* shape = dynamic_cast<objects::TKeloVarinShape*>(&object)) {
    return ApplyShapeOperation(*shape, operation);
  }
  if (auto* list = dynamic_cast<objects::TKVListBox*>(&object)) {
    return ApplyListBoxOperation(*list, operation);
  }
  return false;
}

// The operations of these classes, and the browser's reload after every operation, wait for
// media playback, Flash, the browser pane and plug-in libraries.
bool AwaitsUnbuiltPart(const QObject& object, int code) {
  if (dynamic_cast<const objects::TKVSound*>(&object) ||
      dynamic_cast<const objects::TKVVideo*>(&object) ||
      dynamic_cast<const objects::TKVFlash*>(&object) ||
      dynamic_cast<const objects::TKVBrowser*>(&object) ||
      dynamic_cast<const objects::TKVMPlugin*>(&object)) {
    return true;
  }
  // Images report only the loop setting, and list boxes only saving or loading items; e.g. code 42
  // on a text reports nothing.
  if (dynamic_cast<const objects::TKVImage*>(&object)) return code == kSetLoop;
  if (dynamic_cast<const objects::TKVListBox*>(&object)) {
    return code == kSaveItems || code == kLoadItems;
  }
  return false;
}

}  // namespace

void DoObjAction(QObject& object, const script::ObjectOperation& operation,
                 const ObjectOperationContext& context) {
  const int code = operation.Code();
  // A class handler that applies the operation keeps the script and common handlers from seeing
  // it.
  const bool applied = ApplyClassOperation(object, operation) ||
                       ApplyScriptOperation(object, operation) ||
                       ApplyCommonOperation(object, operation, context);
  // After an applied destroy, nothing below examines the object.
  if (applied && code == kDestroyObject) return;
  // For a browser, AwaitsUnbuiltPart holds for every code, so every browser operation is reported,
  // whether it was applied or not.
  if (!applied || dynamic_cast<const objects::TKVBrowser*>(&object)) {
    if (AwaitsUnbuiltPart(object, code)) {
      services::DebugLine("script",
                          "STUB: object operation " + std::to_string(code) + " is not built yet");
    }
  }
}

}  // namespace orvessa::app
