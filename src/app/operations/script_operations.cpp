/*
 * Implements the operations that replace an object's event scripts and set a timer's interval.
 * Each script setter passes its first text argument through ScriptArgument. It then overwrites one
 * field of EventScripts with the result, so a later set replaces the earlier script.
 */
#include "app/operations/script_operations.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "container/scramble.h"
#include "objects/kv_timer.h"
#include "objects/page_object.h"
#include "script/object_command.h"

namespace orvessa::app::operations {
namespace {

std::string ScriptArgument(const script::ObjectOperation& operation) {
  // The key is fixed and never becomes the player's own key: the player keeps none.
  std::string script = container::UnscrambleText(operation.Text(1), container::kScriptArgumentKey);
  // Line ends come back as bare carriage returns, so `a\x01b` becomes `a\rb`.
  std::replace(script.begin(), script.end(), '\x01', '\r');
  return script;
}

}  // namespace

void SetMouseDownScript(objects::EventScripts& scripts, const script::ObjectOperation& operation) {
  scripts.mouse_down = ScriptArgument(operation);
}

void SetMouseUpScript(objects::EventScripts& scripts, const script::ObjectOperation& operation) {
  scripts.mouse_up = ScriptArgument(operation);
}

void SetMouseEnterScript(objects::EventScripts& scripts, const script::ObjectOperation& operation) {
  scripts.mouse_enter = ScriptArgument(operation);
}

void SetMouseLeaveScript(objects::EventScripts& scripts, const script::ObjectOperation& operation) {
  scripts.mouse_leave = ScriptArgument(operation);
}

void SetChangeScript(objects::EventScripts& scripts, const script::ObjectOperation& operation) {
  scripts.text_changed = ScriptArgument(operation);
}

void SetTimerScript(objects::EventScripts& scripts, const script::ObjectOperation& operation) {
  scripts.tick = ScriptArgument(operation);
}

void SetStartScript(objects::EventScripts& scripts, const script::ObjectOperation& operation) {
  scripts.playback_started = ScriptArgument(operation);
}

void SetFinishScript(objects::EventScripts& scripts, const script::ObjectOperation& operation) {
  scripts.playback_finished = ScriptArgument(operation);
}

void SetTimerInterval(objects::TKVTimer& timer, const script::ObjectOperation& operation) {
  // Clamping against 0 turns -5 into 0 and leaves 250 as 250.
  timer.SetInterval(std::max(operation.Number(1), 0));
}

}  // namespace orvessa::app::operations
