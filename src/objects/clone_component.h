#pragma once

#include <string_view>

class QWidget;

namespace orvessa::objects {

// Creates a new object of `kind` ("tkvtext", "tkvedit", "tkvbutton", "tkvlistbox", "tkvimage",
// "tkvshape", "tkvsound", "tkvtimer", "tkvvideo", "tkvflash", "tkvbrowser", "tkvmplugin") on
// `window`, with the class defaults and a fixed name: "new_kelovarin_new_text" and so on. A
// sound comes with its track bar "new_kelovarin_new_track", a video with its graph
// "new_kelovarin_new_graph", still image "new_kelovarin_new_still" and track bar. The caller
// renames them at once: a component whose name is still taken throws
// std::runtime_error("A component named ... already exists"). Another kind creates nothing.
void CloneComponent(QWidget& window, std::string_view kind);

}  // namespace orvessa::objects
