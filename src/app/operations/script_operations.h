#pragma once

namespace orvessa::objects {
struct EventScripts;
class TKVTimer;
}  // namespace orvessa::objects
namespace orvessa::script {
class ObjectOperation;
}

namespace orvessa::app::operations {

// The operations that replace an object's event scripts. A script argument comes scrambled
// with the fixed key of script arguments, its line ends as bytes 0x01.
void SetMouseDownScript(objects::EventScripts& scripts, const script::ObjectOperation& operation);
void SetMouseUpScript(objects::EventScripts& scripts, const script::ObjectOperation& operation);
void SetMouseEnterScript(objects::EventScripts& scripts, const script::ObjectOperation& operation);
void SetMouseLeaveScript(objects::EventScripts& scripts, const script::ObjectOperation& operation);
void SetChangeScript(objects::EventScripts& scripts, const script::ObjectOperation& operation);
void SetTimerScript(objects::EventScripts& scripts, const script::ObjectOperation& operation);
void SetStartScript(objects::EventScripts& scripts, const script::ObjectOperation& operation);
void SetFinishScript(objects::EventScripts& scripts, const script::ObjectOperation& operation);

// A negative interval counts as 0.
void SetTimerInterval(objects::TKVTimer& timer, const script::ObjectOperation& operation);

}  // namespace orvessa::app::operations
