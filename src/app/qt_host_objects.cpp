#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QWidget>
#include <algorithm>

#include "app/main_thread_call.h"
#include "app/media/media_playback.h"
#include "app/operations/object_operations.h"
#include "app/page_table.h"
#include "app/qt_host.h"
#include "objects/kv_flash.h"
#include "objects/page_object.h"
#include "script/script_error.h"
#include "services/codepage.h"
#include "text/ascii_case.h"

// The objects on the page on show, found as the page window's children named "OBJ" + name.
namespace orvessa::app {
namespace {

[[noreturn]] void NoObject(std::string_view name) {
  throw script::ScriptError("Object \"" + std::string(name) + "\" not found");
}

bool IsObjectNamed(const QObject& object, std::string_view name) {
  const std::string object_name = services::Utf8ToCp1256(object.objectName().toStdString());
  return object_name.size() == name.size() + 3 &&
         text::AsciiEqualIgnoringCase(object_name, "OBJ" + std::string(name));
}

QModelIndex ItemIndex(const QAbstractItemView& list, int index_from_1) {
  const QModelIndex index = list.model()->index(index_from_1 - 1, 0);
  if (!index.isValid()) {
    throw script::ScriptError("List index out of bounds (" + std::to_string(index_from_1 - 1) +
                              ")");
  }
  return index;
}

}  // namespace

QObject* QtHost::ObjectOnPage(int page, std::string_view name) {
  for (QObject* child : Page(page).findChildren<QObject*>()) {
    if (IsObjectNamed(*child, name)) return child;
  }
  return nullptr;
}

QObject& QtHost::ObjectOnShow(std::string_view name) {
  QObject* object = ObjectOnPage(pages_.CurrentPageNumber(), name);
  if (!object) NoObject(name);
  return *object;
}

QAbstractItemView& QtHost::ListOnShow(std::string_view name) {
  auto* list = qobject_cast<QAbstractItemView*>(&ObjectOnShow(name));
  if (!list || !list->model()) {
    throw script::ScriptError("Object \"" + std::string(name) + "\" is not a list box");
  }
  return *list;
}

QObject& QtHost::MediaOnShow(std::string_view name) {
  QObject& object = ObjectOnShow(name);
  if (!objects::IsKind(object, objects::ObjectKind::kSound) &&
      !objects::IsKind(object, objects::ObjectKind::kVideo)) {
    NoObject(name);
  }
  return object;
}

bool QtHost::ObjectExists(int page, std::string_view name) {
  return OnMainThread([this, page, name] {
    return pages_.GetFormByNum(page) != nullptr && ObjectOnPage(page, name) != nullptr;
  });
}

void QtHost::DoObjAction(int page, std::string_view name,
                         const script::ObjectOperation& operation) {
  OnMainThread([this, page, name, &operation] {
    QObject* object = ObjectOnPage(page, name);
    if (!object) NoObject(name);
    const ObjectOperationContext context{
        [this](QWidget& widget, int code) { player_.ApplyCursor(widget, code); },
        [this](std::string_view page_name) -> QWidget* {
          const int page = pages_.FindPageByName(page_name);
          return page < 1 ? nullptr : pages_.GetFormByNum(page);
        },
        [this](std::string_view path) { return player_.ParsePathDirect(path); }, player_.Media()};
    app::DoObjAction(*object, operation, context);
  });
}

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
  return OnMainThread([this, name] { return ListOnShow(name).model()->rowCount(); });
}

// The current row counts only while it is selected: after its selection is taken away, nothing
// is selected although the row stays current.
int QtHost::ListSelectedIndex(std::string_view name) {
  return OnMainThread([this, name] {
    const QAbstractItemView& list = ListOnShow(name);
    const QItemSelectionModel* selection = list.selectionModel();
    if (!selection) return -1;
    const QModelIndex current = list.currentIndex();
    if (current.isValid() && selection->isSelected(current)) return current.row();
    const QModelIndexList rows = selection->selectedRows();
    if (rows.isEmpty()) return -1;
    return std::min_element(
               rows.begin(), rows.end(),
               [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); })
        ->row();
  });
}

bool QtHost::ListItemSelected(std::string_view name, int index_from_1) {
  return OnMainThread([this, name, index_from_1] {
    QAbstractItemView& list = ListOnShow(name);
    const QModelIndex index = ItemIndex(list, index_from_1);
    return list.selectionModel() != nullptr && list.selectionModel()->isSelected(index);
  });
}

std::string QtHost::ListItemText(std::string_view name, int index_from_1) {
  return OnMainThread([this, name, index_from_1] {
    QAbstractItemView& list = ListOnShow(name);
    const QString text = list.model()->data(ItemIndex(list, index_from_1)).toString();
    return services::Utf8ToCp1256(text.toStdString());
  });
}

std::vector<int> QtHost::ListSelectedIndexes(std::string_view name) {
  return OnMainThread([this, name] {
    std::vector<int> selected;
    const QAbstractItemView& list = ListOnShow(name);
    if (!list.selectionModel()) return selected;
    for (const QModelIndex& index : list.selectionModel()->selectedRows()) {
      selected.push_back(index.row() + 1);
    }
    std::sort(selected.begin(), selected.end());
    return selected;
  });
}

// The variable the movie holds; what the runtime cannot read is an error, not an empty text.
std::string QtHost::FlashVariable(std::string_view name, std::string_view variable) {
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
