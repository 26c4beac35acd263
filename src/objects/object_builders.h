#pragma once

#include "container/project.h"

class QWidget;

// One builder per object kind, each making the object from its record on the page being built:
// cloned, named "OBJ" + name, given its switches, properties, scripts and companions, and
// stacked over the objects before it.
namespace orvessa::objects {

class BuildServices;

struct BuildContext {
  QWidget& window;
  int page_number;
  const container::Project& project;
  BuildServices& services;
};

void BuildObject(BuildContext& context, const container::Object& object,
                 const container::TextObject& record);
void BuildObject(BuildContext& context, const container::Object& object,
                 const container::EditObject& record);
void BuildObject(BuildContext& context, const container::Object& object,
                 const container::ButtonObject& record);
void BuildObject(BuildContext& context, const container::Object& object,
                 const container::ListBoxObject& record);
void BuildObject(BuildContext& context, const container::Object& object,
                 const container::ImageObject& record);
void BuildObject(BuildContext& context, const container::Object& object,
                 const container::ShapeObject& record);
void BuildObject(BuildContext& context, const container::Object& object,
                 const container::TimerObject& record);
void BuildObject(BuildContext& context, const container::Object& object,
                 const container::SoundObject& record);
void BuildObject(BuildContext& context, const container::Object& object,
                 const container::VideoObject& record);
// False when the program ends for want of Flash: nothing more is built then.
bool BuildObject(BuildContext& context, const container::Object& object,
                 const container::FlashObject& record);
void BuildObject(BuildContext& context, const container::Object& object,
                 const container::BrowserObject& record);
void BuildObject(BuildContext& context, const container::Object& object,
                 const container::PluginObject& record);
// A header of an unknown kind creates nothing.
inline void BuildObject(BuildContext& /*context*/, const container::Object& /*object*/,
                        const container::UnknownObject& /*record*/) {}

}  // namespace orvessa::objects
