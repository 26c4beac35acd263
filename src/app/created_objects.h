#pragma once

#include <QObject>
#include <functional>
#include <string_view>

class QWidget;

namespace orvessa::objects {
class BuildServices;
}

namespace orvessa::app {

// Makes an object at run time on `page` (the page window numbered `page_number`), as a loaded
// object of its class is made: "OBJ" + name, with the class's companions, shown, then given to
// `bind` for the event handlers of its class (a sound's hidden track bar "SND" + name is bound
// too). Kind and name are lower-cased first. The kinds: "text", "edit", "button", "image",
// "rectangle", "circle", "line", "hotspot", "browser"; and "timer" (disabled), "sound" (with
// its track bar) and "flash" (only where Flash movies can be shown). Every failure, a name
// already taken on the page and an unknown kind included, throws ScriptError('Failed creating
// the component with name "name".').
QObject& CreateObject(QWidget& page, int page_number, std::string_view kind, std::string_view name,
                      objects::BuildServices& services, const std::function<void(QObject&)>& bind);

}  // namespace orvessa::app
