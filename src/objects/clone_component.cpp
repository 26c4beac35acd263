/*
 * Creates the default components that the object builders start from. A table maps each kind
 * string to one or more components, each with a fixed name and a factory that creates it as a
 * child of the window. CloneComponent first checks every fixed name of the kind against the
 * window's existing children and throws before creating any of them. The builders then rename the
 * new components before the next call of the same kind.
 */
#include "objects/clone_component.h"

#include <QLabel>
#include <stdexcept>
#include <string>
#include <vector>

#include "objects/kv_browser.h"
#include "objects/kv_button.h"
#include "objects/kv_edit.h"
#include "objects/kv_flash.h"
#include "objects/kv_image.h"
#include "objects/kv_list_box.h"
#include "objects/kv_plugin.h"
#include "objects/kv_shape.h"
#include "objects/kv_sound.h"
#include "objects/kv_text.h"
#include "objects/kv_timer.h"
#include "objects/kv_video.h"
#include "objects/media_track_bar.h"

namespace orvessa::objects {
namespace {

using Factory = QObject* (*)(QWidget& window);

// Passing the window as parent makes the window own the new object.
template <class T>
QObject* Make(QWidget& window) {
  return new T(&window);
}

// The still picture of a video is a plain label that scales its picture to the label's size.
QObject* MakeStill(QWidget& window) {
  auto* still = new QLabel(&window);
  still->setScaledContents(true);
  return still;
}

struct Component {
  const char* name;
  Factory make;
};

// A kind with several components, such as sound or video, has them created in the listed order.
struct Kind {
  std::string_view kind;
  std::vector<Component> components;
};

// Built once, on the first call, and kept for the rest of the program.
const std::vector<Kind>& Kinds() {
  static const std::vector<Kind> kinds = {
      Kind{"tkvtext", {{"new_kelovarin_new_text", Make<TKVText>}}},
      Kind{"tkvedit", {{"new_kelovarin_new_edit", Make<TKVEdit>}}},
      Kind{"tkvbutton", {{"new_kelovarin_new_button", Make<TKVButton>}}},
      Kind{"tkvlistbox", {{"new_kelovarin_new_listbox", Make<TKVListBox>}}},
      Kind{"tkvimage", {{"new_kelovarin_new_image", Make<TKVImage>}}},
      Kind{"tkvshape", {{"new_kelovarin_new_shape", Make<TKVShape>}}},
      Kind{"tkvflash", {{"new_kelovarin_new_flash", Make<TKVFlash>}}},
      Kind{"tkvbrowser", {{"new_kelovarin_new_browser", Make<TKVBrowser>}}},
      Kind{"tkvmplugin", {{"new_kelovarin_new_mplugin", Make<TKVMPlugin>}}},
      Kind{"tkvsound",
           {{"new_kelovarin_new_sound", Make<TKVSound>},
            {"new_kelovarin_new_track", Make<MediaTrackBar>}}},
      Kind{"tkvtimer", {{"new_kelovarin_new_timer", Make<TKVTimer>}}},
      Kind{"tkvvideo",
           {{"new_kelovarin_new_video", Make<TKVVideo>},
            {"new_kelovarin_new_graph", Make<MediaGraph>},
            {"new_kelovarin_new_still", MakeStill},
            {"new_kelovarin_new_track", Make<MediaTrackBar>}}},
  };
  return kinds;
}

}  // namespace

void CloneComponent(QWidget& window, std::string_view kind) {
  for (const Kind& entry : Kinds()) {
    if (entry.kind != kind) continue;
    // One pass over the window's children for every name of the kind.
    for (const QObject* child : window.children()) {
      const QString& taken = child->objectName();
      for (const Component& component : entry.components) {
        if (taken == QLatin1StringView(component.name)) {
          throw std::runtime_error(std::string("A component named ") + component.name +
                                   " already exists");
        }
      }
    }
    for (const Component& component : entry.components) {
      // The fixed name set here is the one the caller's rename looks for.
      component.make(window)->setObjectName(component.name);
    }
    return;
  }
}

}  // namespace orvessa::objects
