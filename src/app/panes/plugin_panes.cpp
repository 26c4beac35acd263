#include "app/panes/plugin_panes.h"

#include <dlfcn.h>

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "app/panes/plugin_calls.h"
#include "app/panes/plugin_library_file.h"
#include "objects/kv_plugin.h"
#include "services/codepage.h"
#include "services/debug_log.h"

namespace orvessa::app {
namespace {

using panes::CallGuarded;
using panes::PluginExport;

void Say(const objects::TKVMPlugin& pane, const std::string& text) {
  services::DebugLine(services::DebugChannel::kLoader,
                      "plug-in " + pane.objectName().toStdString() + " (" +
                          services::Cp1256ToUtf8(pane.Path) + "): " + text);
}

// Offscreen panes have no window a library could use.
std::uintptr_t WindowHandle(objects::TKVMPlugin& pane) {
  if (QGuiApplication::platformName() == "offscreen") return 0;
  return static_cast<std::uintptr_t>(pane.winId());
}

// A later loading step: true when the export is missing or returned.
template <class Function, class Call>
bool Step(const objects::TKVMPlugin& pane, void* library, const char* name, Call call) {
  const auto function = PluginExport<Function>(library, name);
  if (function == nullptr) return true;
  const auto failure = CallGuarded([&] { call(function); });
  if (failure) Say(pane, std::string(name) + " failed (" + *failure + ")");
  return !failure;
}

}  // namespace

PluginPanes::PluginPanes(const services::DosPaths& paths, std::filesystem::path folder,
                         std::function<void()> end_player)
    : paths_(paths), folder_(folder.string()), end_player_(std::move(end_player)) {}

PluginPanes::~PluginPanes() {
  for (void* library : libraries_) dlclose(library);
}

void PluginPanes::BindPage(QWidget& page) {
  for (QTimer* loader : page.findChildren<QTimer*>()) {
    const QString name = loader->objectName();
    if (!name.startsWith('P')) continue;
    auto* pane = dynamic_cast<objects::TKVMPlugin*>(page.findChild<QObject*>("OBJ" + name.mid(1)));
    if (pane == nullptr) continue;
    connect(loader, &QTimer::timeout, this,
            [this, loader, pane = QPointer<objects::TKVMPlugin>(pane)] {
              // Before the load, which may end the run and take the page with it.
              loader->deleteLater();
              if (pane) Load(*pane);
            });
  }
}

void PluginPanes::Load(objects::TKVMPlugin& pane) {
  void* library = Open(pane);
  if (library == nullptr) return;
  libraries_.push_back(library);
  if (SetUp(library, pane)) pane.Library = library;
}

void* PluginPanes::Open(const objects::TKVMPlugin& pane) {
  const auto file = panes::FindPluginLibrary(paths_, pane.Path);
  if (!file) {
    Say(pane, "no library file");
    return nullptr;
  }
  void* library = dlopen(file->c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) Say(pane, std::string("cannot load: ") + dlerror());
  return library;
}

bool PluginPanes::SetUp(void* library, objects::TKVMPlugin& pane) {
  if (auto set_parent = PluginExport<OrvessaSetParentWindow>(library, "SetParentWindow")) {
    const std::uintptr_t window = WindowHandle(pane);
    if (const auto failure = CallGuarded([&] { set_parent(window); })) {
      Say(pane, "SetParentWindow failed (" + *failure + "); the player ends");
      libraries_.pop_back();
      dlclose(library);
      end_player_();
      return false;
    }
  }
  if (auto draw = PluginExport<OrvessaDraw>(library, "Draw")) {
    if (const auto failure = panes::DrawWithPixels(pane, draw)) {
      Say(pane, "Draw failed (" + *failure + ")");
      return false;
    }
  }
  return Step<OrvessaSetPath>(pane, library, "SetPath",
                              [this](OrvessaSetPath set_path) { set_path(folder_.c_str()); }) &&
         Step<OrvessaShow>(pane, library, "Show", [](OrvessaShow show) { show(); });
}

}  // namespace orvessa::app
