/*
 * Lets script threads query and act on the objects of the presentation's pages. Each public method
 * here wraps its work in OnMainThread, so the widget lookups run on the main thread. ObjectOnPage
 * searches a page window's descendants by name, and ObjectOnShow narrows that to the page on show,
 * throwing a ScriptError when nothing matches. ListOnShow and MediaOnShow then narrow the found
 * object to a list box, or to a sound or video. Script mistakes, such as a wrong name, type or
 * index, reach the caller as ScriptError exceptions thrown inside these lambdas.
 */
#include <QWidget>

#include "app/main_thread_call.h"
#include "app/media/media_playback.h"
#include "app/operations/object_operations.h"
#include "app/page_table.h"
#include "app/qt_host.h"
#include "objects/kv_flash.h"
#include "objects/kv_list_box.h"
#include "objects/page_object.h"
#include "script/script_error.h"
#include "services/codepage.h"
#include "text/ascii_case.h"

// The objects on the page on show, found as the page window's children named "OBJ" + name.
namespace orvessa::app {
namespace {

// Marked noreturn, so the callers can dereference the object right after calling it on null.
[[noreturn]] void NoObject(std::string_view name) {
  throw script::ScriptError("Object \"" + std::string(name) + "\" not found");
}

// The Qt name is converted to Windows-1256 and must be "OBJ" plus the script's name, compared in
// ASCII case only. For example, "Button1" matches an object named "objbutton1", which has 7 + 3 =
// 10 characters.
bool IsObjectNamed(const QObject& object, std::string_view name) {
  const std::string object_name = services::Utf8ToCp1256(object.objectName().toStdString());
  return object_name.size() == name.size() + 3 &&
         text::AsciiEqualIgnoringCase(object_name, "OBJ" + std::string(name));
}

// Scripts count items from 1, so index 1 becomes row 0. Index 0 or Count()+1 throws, and the
// message gives the 0-based row, -1 for index 0.
int ItemRow(const objects::TKVListBox& list, int index_from_1) {
  const int row = index_from_1 - 1;
  if (row < 0 || row >= list.Count()) {
    throw script::ScriptError("List index out of bounds (" + std::to_string(row) + ")");
  }
  return row;
}

}  // namespace

// findChildren searches recursively, so nested objects are found too. The first match in Qt's
// child order wins, and nullptr means no match.
QObject* QtHost::ObjectOnPage(int page, std::string_view name) {
  for (QObject* child : Page(page).findChildren<QObject*>()) {
    if (IsObjectNamed(*child, name)) return child;
  }
  return nullptr;
}

// Only the page on show is searched, whatever page number the script has in mind.
QObject& QtHost::ObjectOnShow(std::string_view name) {
  QObject* object = ObjectOnPage(pages_.CurrentPageNumber(), name);
  if (!object) NoObject(name);
  return *object;
}

// A name that exists but belongs to another kind of object gives its own error, distinct from "not
// found".
objects::TKVListBox& QtHost::ListOnShow(std::string_view name) {
  auto* list = dynamic_cast<objects::TKVListBox*>(&ObjectOnShow(name));
  if (!list) {
    throw script::ScriptError("Object \"" + std::string(name) + "\" is not a list box");
  }
  return *list;
}

// An object of any other kind is reported exactly as a missing name is.
QObject& QtHost::MediaOnShow(std::string_view name) {
  QObject& object = ObjectOnShow(name);
  if (!objects::IsKind(object, objects::ObjectKind::kSound) &&
      !objects::IsKind(object, objects::ObjectKind::kVideo)) {
    NoObject(name);
  }
  return object;
}

// Unlike the other queries, this one takes a page and answers false instead of throwing. It checks
// that the page has a form before searching it.
bool QtHost::ObjectExists(int page, std::string_view name) {
  return OnMainThread([this, page, name] {
    return pages_.GetFormByNum(page) != nullptr && ObjectOnPage(page, name) != nullptr;
  });
}

// Builds the callbacks the operation code needs from this host: cursors through the player, pages
// by name, path macro expansion, and the player's media playback, which may be null.
void QtHost::DoObjAction(int page, std::string_view name,
                         const script::ObjectOperation& operation) {
  OnMainThread([this, page, name, &operation] {
    QObject* object = ObjectOnPage(page, name);
    if (!object) NoObject(name);
    const ObjectOperationContext context{
        [this](QWidget& widget, int code) { player_.ApplyCursor(widget, code); },
        [this](std::string_view page_name) -> QWidget* {
          // FindPageByName gives a number below 1 for an unknown name, and that becomes a null
          // window.
          const int page = pages_.FindPageByName(page_name);
          return page < 1 ? nullptr : pages_.GetFormByNum(page);
        },
        [this](std::string_view path) { return player_.ParsePathDirect(path); }, player_.Media()};
    app::DoObjAction(*object, operation, context);
  });
}

// isVisibleTo the object's own top-level window means hidden parents make it invisible, while the
// window's own shown or hidden state is ignored. An object that is not a widget reads as
// invisible.
bool QtHost::ObjectVisible(std::string_view name) {
  return OnMainThread([this, name] {
    QObject& object = ObjectOnShow(name);
    auto* widget = qobject_cast<QWidget*>(&object);
    return widget != nullptr && widget->isVisibleTo(widget->window());
  });
}

int QtHost::MediaVolume(std::string_view name) {
  return OnMainThread([this, name] { return MediaPlayback::Volume(MediaOnShow(name)); });
}

int QtHost::MediaState(std::string_view name) {
  return OnMainThread([this, name] { return MediaPlayback::StateCode(MediaOnShow(name)); });
}

int QtHost::ListItemCount(std::string_view name) {
  return OnMainThread([this, name] { return ListOnShow(name).Count(); });
}

// The current row counts only while it is selected: after its selection is taken away, nothing
// is selected although the row stays current.
int QtHost::ListSelectedIndex(std::string_view name) {
  // The result is a 0-based row, unlike the 1-based indexes the item queries take, or -1 when
  // nothing is selected. For example, with rows 2 and 5 selected and the current row 0 unselected,
  // the answer is 2.
  return OnMainThread([this, name] {
    const objects::TKVListBox& list = ListOnShow(name);
    const int current = list.CurrentRow();
    if (current >= 0 && list.IsSelected(current)) return current;
    for (int row = 0; row < list.Count(); ++row) {
      if (list.IsSelected(row)) return row;
    }
    return -1;
  });
}

bool QtHost::ListItemSelected(std::string_view name, int index_from_1) {
  return OnMainThread([this, name, index_from_1] {
    const objects::TKVListBox& list = ListOnShow(name);
    return list.IsSelected(ItemRow(list, index_from_1));
  });
}

std::string QtHost::ListItemText(std::string_view name, int index_from_1) {
  return OnMainThread([this, name, index_from_1] {
    const objects::TKVListBox& list = ListOnShow(name);
    return services::Utf8ToCp1256(list.ItemText(ItemRow(list, index_from_1)).toStdString());
  });
}

// Gives 1-based indexes in ascending row order, matching ListItemText's numbering, and an empty
// vector when nothing is selected.
std::vector<int> QtHost::ListSelectedIndexes(std::string_view name) {
  return OnMainThread([this, name] {
    std::vector<int> selected;
    const objects::TKVListBox& list = ListOnShow(name);
    for (int row = 0; row < list.Count(); ++row) {
      if (list.IsSelected(row)) selected.push_back(row + 1);
    }
    return selected;
  });
}

// The variable the movie holds; what the runtime cannot read is an error, not an empty text.
std::string QtHost::FlashVariable(std::string_view name, std::string_view variable) {
  // An object of another type is reported as not found. A movie without a runtime counts as a
  // variable that cannot be read.
  return OnMainThread([this, name, variable] {
    auto* flash = dynamic_cast<objects::TKVFlash*>(&ObjectOnShow(name));
    if (!flash) NoObject(name);
    std::optional<std::string> value;
    if (objects::FlashRuntime* runtime = flash->Runtime()) {
      value = runtime->GetVariable(std::string(variable));
    }
    if (!value) {
      throw script::ScriptError("The variable \"" + std::string(variable) +
                                "\" of the Flash movie \"" + std::string(name) +
                                "\" cannot be read");
    }
    return *value;
  });
}

}  // namespace orvessa::app
