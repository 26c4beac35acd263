/*
 * Applies the script operations that set a timer's interval or replace one of an object's event
 * scripts. The operation code picks the script field: change scripts belong only to edits and
 * timer scripts only to timers. Mouse scripts belong to text, image, shape, edit and button
 * objects. The argument is unscrambled before it is stored, and ApplyScriptOperation gives false,
 * leaving the object as it was, when the object has no such field.
 */
#include "app/script_operations.h"

#include <QObject>
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "container/scramble.h"
#include "objects/kv_button.h"
#include "objects/kv_edit.h"
#include "objects/kv_image.h"
#include "objects/kv_shape.h"
#include "objects/kv_text.h"
#include "objects/kv_timer.h"
#include "script/object_command.h"

namespace orvessa::app {
namespace {

// The only operation codes handled here; any other code ends in false.
enum Code {
  kSetInterval = 69,
  kSetMouseDownScript = 71,
  kSetMouseUpScript = 72,
  kSetMouseEnterScript = 73,
  kSetMouseLeaveScript = 74,
  kSetChangeScript = 75,
  kSetTimerScript = 76,
};

// Pointers into the object's own fields, valid only as long as the object is.
struct MouseScripts {
  std::string* down;
  std::string* up;
  std::string* enter;
  std::string* leave;
};

// The two templates differ only in how the two object families spell their field names.
template <class Drawn>
MouseScripts DrawnScripts(Drawn& object) {
  return {&object.evntMDown, &object.evntMUp, &object.evntMEnter, &object.evntMLeave};
}

template <class Control>
MouseScripts ControlScripts(Control& object) {
  return {&object.evntMdown, &object.evntMup, &object.evntMenter, &object.evntMleave};
}

// Each dynamic_cast tries one object type; any other type, a timer for instance, gives nothing.
std::optional<MouseScripts> MouseScriptsOf(QObject& object) {
  if (auto* text = dynamic_cast<objects::TKVText*>(&object)) return DrawnScripts(*text);
  if (auto* image = dynamic_cast<objects::TKVImage*>(&object)) return DrawnScripts(*image);
  if (auto* shape = dynamic_cast<objects::TKVShape*>(&object)) return DrawnScripts(*shape);
  if (auto* edit = dynamic_cast<objects::TKVEdit*>(&object)) return ControlScripts(*edit);
  if (auto* button = dynamic_cast<objects::TKVButton*>(&object)) return ControlScripts(*button);
  return std::nullopt;
}

// A code outside 71–74, or an object without mouse scripts, gives nullptr.
std::string* MouseScript(QObject& object, int code) {
  const std::optional<MouseScripts> scripts = MouseScriptsOf(object);
  if (!scripts) return nullptr;
  switch (code) {
    case kSetMouseDownScript:
      return scripts->down;
    case kSetMouseUpScript:
      return scripts->up;
    case kSetMouseEnterScript:
      return scripts->enter;
    case kSetMouseLeaveScript:
      return scripts->leave;
    default:
      return nullptr;
  }
}

// For example, code 75 on a button gives nullptr and so false, while code 71 on a button gives its
// mouse-down script.
std::string* ScriptOf(QObject& object, int code) {
  if (code == kSetChangeScript) {
    auto* edit = dynamic_cast<objects::TKVEdit*>(&object);
    return edit ? &edit->evntCH : nullptr;
  }
  if (code == kSetTimerScript) {
    auto* timer = dynamic_cast<objects::TKVTimer*>(&object);
    return timer ? &timer->evntTimer : nullptr;
  }
  return MouseScript(object, code);
}

std::string ScriptArgumentToScript(std::string_view argument) {
  // The key is fixed and never becomes the player's own key: the player keeps none.
  std::string script = container::UnscrambleText(argument, container::kScriptArgumentKey);
  // A \x01 in the unscrambled text becomes \r, so a script of several lines comes back with its
  // carriage returns.
  std::replace(script.begin(), script.end(), '\x01', '\r');
  return script;
}

}  // namespace

bool ApplyScriptOperation(QObject& object, const script::ObjectOperation& operation) {
  // Negative intervals are clamped to 0, so a Number(1) of -5 sets 0. Any object other than a
  // timer gives false and is left unchanged.
  if (operation.Code() == kSetInterval) {
    auto* timer = dynamic_cast<objects::TKVTimer*>(&object);
    if (timer) timer->SetInterval(std::max(operation.Number(1), 0));
    return timer != nullptr;
  }
  std::string* script = ScriptOf(object, operation.Code());
  if (script == nullptr) return false;
  *script = ScriptArgumentToScript(operation.Text(1));
  return true;
}

}  // namespace orvessa::app
