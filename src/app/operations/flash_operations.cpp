/*
 * Script operations on flash panes. Each casts the object to TKVFlash, writes the pane's own
 * property first and then passes the change to the pane's FlashRuntime through Tell, which skips
 * the call when Runtime() gives none, so the property holds the script's value either way. Loop,
 * menu, quality and scale mode share one SettingsChanged call, while play, stop, load and frame
 * each call their own runtime method. SetFlashVariable writes nothing on the pane and only reaches
 * a runtime.
 */
#include "app/operations/flash_operations.h"

#include <cstdint>

#include "app/operations/object_operations.h"
#include "objects/kv_flash.h"
#include "script/object_command.h"

namespace orvessa::app::operations {
namespace {

using objects::FlashRuntime;
using objects::TKVFlash;

// The rows' kinds vouch for the cast.
TKVFlash& Flash(QObject& object) {
  return static_cast<TKVFlash&>(object);
}

// Each caller sets the property before calling Tell, so the runtime call always comes after the
// pane holds the new value.
template <class Step>
void Tell(const TKVFlash& flash, Step&& step) {
  if (FlashRuntime* runtime = flash.Runtime()) step(*runtime);
}

void SettingsChanged(const TKVFlash& flash) {
  Tell(flash, [](FlashRuntime& runtime) { runtime.SettingsChanged(); });
}

}  // namespace

void PlayFlash(QObject& object, const script::ObjectOperation&, const ObjectOperationContext&) {
  TKVFlash& flash = Flash(object);
  flash.Playing = true;
  Tell(flash, [](FlashRuntime& runtime) { runtime.Play(); });
}

void StopFlash(QObject& object, const script::ObjectOperation&, const ObjectOperationContext&) {
  TKVFlash& flash = Flash(object);
  flash.Playing = false;
  Tell(flash, [](FlashRuntime& runtime) { runtime.Stop(); });
}

void LoadFlashMovie(QObject& object, const script::ObjectOperation& operation,
                    const ObjectOperationContext& context) {
  TKVFlash& flash = Flash(object);
  const std::string text = operation.Text(1);
  // An empty parse_path function leaves the script's text as the movie path, unexpanded.
  flash.Movie = context.parse_path ? context.parse_path(text) : text;
  Tell(flash, [](FlashRuntime& runtime) { runtime.LoadMovie(); });
}

void SetFlashLoop(QObject& object, const script::ObjectOperation& operation,
                  const ObjectOperationContext&) {
  Flash(object).Loop = operation.Flag(1);
  SettingsChanged(Flash(object));
}

void SetFlashMenu(QObject& object, const script::ObjectOperation& operation,
                  const ObjectOperationContext&) {
  Flash(object).Menu = operation.Flag(1);
  SettingsChanged(Flash(object));
}

// The control keeps a byte, as the object record does.
void SetFlashQuality(QObject& object, const script::ObjectOperation& operation,
                     const ObjectOperationContext&) {
  // The conversion keeps the low eight bits: 300 is stored as 44 and -1 as 255.
  Flash(object).Quality = static_cast<std::uint8_t>(operation.Number(1));
  SettingsChanged(Flash(object));
}

void SetFlashScaleMode(QObject& object, const script::ObjectOperation& operation,
                       const ObjectOperationContext&) {
  Flash(object).ScaleMode = static_cast<std::uint8_t>(operation.Number(1));
  SettingsChanged(Flash(object));
}

void SetFlashFrame(QObject& object, const script::ObjectOperation& operation,
                   const ObjectOperationContext&) {
  TKVFlash& flash = Flash(object);
  flash.FrameNum = operation.Number(1);
  // The lambda reads FrameNum back from the pane, the value just stored; no range check is made
  // before the runtime jumps to it.
  Tell(flash, [&](FlashRuntime& runtime) { runtime.GotoFrame(flash.FrameNum); });
}

void SetFlashVariable(QObject& object, const script::ObjectOperation& operation,
                      const ObjectOperationContext&) {
  const std::string name = operation.Text(1);
  const std::string value = operation.Text(2);
  // Name and value are copied out first and captured by reference; with no runtime the call has no
  // effect, since nothing is stored on the pane.
  Tell(Flash(object), [&](FlashRuntime& runtime) { runtime.SetVariable(name, value); });
}

}  // namespace orvessa::app::operations
