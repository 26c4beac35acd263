/*
 * Loads the plug-in panes of each built page when their loader timers fire. A timer named
 * "P<suffix>" loads the pane object named "OBJ<suffix>". Open finds the library file and reuses or
 * launches one helper process per canonical file path. Load then registers the pane with that
 * helper, and SetUp makes its calls in a fixed order. When a helper ends, every pane registered
 * with it loses its library and picture.
 */
#include "app/panes/plugin_panes.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include "app/panes/plugin_calls.h"
#include "app/panes/plugin_library_file.h"
#include "services/codepage.h"
#include "services/debug_log.h"
#include "services/module_location.h"
#include "services/plugin_process.h"

namespace orvessa::app {
namespace {

using services::PluginCallResult;
using services::plugin_wire::CallKind;

void Say(const objects::TKVMPlugin& pane, const std::string& text) {
  services::DebugLine(services::DebugChannel::kLoader,
                      "plug-in " + pane.objectName().toStdString() + " (" +
                          services::Cp1256ToUtf8(pane.Path) + "): " + text);
}

// Offscreen panes have no window a library could use.
std::uintptr_t WindowHandle(objects::TKVMPlugin& pane) {
  // Under the offscreen platform the library is given 0 as its window handle.
  if (QGuiApplication::platformName() == "offscreen") return 0;
  return static_cast<std::uintptr_t>(pane.winId());
}

// A loading step: true when the export is missing or returned.
bool StepWent(const objects::TKVMPlugin& pane, const char* name, const PluginCallResult& result) {
  using Status = PluginCallResult::Status;
  // A missing export is not an error, so a library may leave any step out.
  if (result.status == Status::kReturned || result.status == Status::kMissing) return true;
  Say(pane, std::string(name) + " failed (" + result.text + ")");
  return false;
}

}  // namespace

PluginPanes::PluginPanes(const services::DosPaths& paths, std::filesystem::path folder,
                         std::function<bool()> run_ending)
    : paths_(paths), folder_(folder.string()), run_ending_(std::move(run_ending)) {}

PluginPanes::~PluginPanes() = default;

void PluginPanes::BindPage(QWidget& page) {
  for (QTimer* loader : page.findChildren<QTimer*>()) {
    const QString name = loader->objectName();
    // For example, timer "P12" pairs with object "OBJ12", since mid(1) drops the 'P'. Timers
    // without the prefix are not loaders.
    if (!name.startsWith('P')) continue;
    auto* pane = dynamic_cast<objects::TKVMPlugin*>(page.findChild<QObject*>("OBJ" + name.mid(1)));
    if (pane == nullptr) continue;
    connect(loader, &QTimer::timeout, this,
            [this, loader, pane = QPointer<objects::TKVMPlugin>(pane)] {
              loader->deleteLater();
              if (pane) Load(*pane);
            });
  }
}

void PluginPanes::Load(objects::TKVMPlugin& pane) {
  Library* library = Open(pane);
  if (library == nullptr) return;
  // A reused helper may have ended already. Its entry stays in the map, so every later pane of
  // that file stops here.
  if (!library->process->Alive()) {
    Say(pane, "its library's helper has ended");
    return;
  }
  // The pane is registered before SetUp so that a helper ending during the setup calls also clears
  // this pane.
  library->panes.emplace_back(&pane);
  pane.Library = library->process.get();
  // A pane whose setup fails stays in the helper's list but takes no more calls.
  if (!SetUp(pane)) pane.Library = nullptr;
}

PluginPanes::Library* PluginPanes::Open(const objects::TKVMPlugin& pane) {
  const auto file = panes::FindPluginLibrary(paths_, pane.Path);
  if (!file) {
    Say(pane, "no library file");
    return nullptr;
  }
  std::error_code error;
  // The canonical key lets two spellings of one file share a helper. If it cannot be formed, the
  // found path itself is the key.
  std::filesystem::path key = std::filesystem::weakly_canonical(*file, error);
  if (error) key = *file;
  if (const auto found = libraries_.find(key); found != libraries_.end()) return &found->second;

  auto started = services::PluginProcess::Launch(
      services::ModuleLocation("orvessa-plugin-host", "src/plugin_host"), *file,
      services::PluginCallTimeLimit(), run_ending_);
  if (!started.process) {
    Say(pane, "cannot load: " + started.error);
    return nullptr;
  }
  // std::map nodes never move, so the reference captured by the end callback and the returned
  // pointer stay valid while this object lives.
  Library& library = libraries_[key];
  library.process = std::move(started.process);
  // Its panes show nothing more, and take no more calls.
  library.process->SetOnEnd([&library] {
    for (const QPointer<objects::TKVMPlugin>& shown : library.panes) {
      if (!shown) continue;
      shown->Library = nullptr;
      shown->Picture = QImage();
      shown->update();
    }
  });
  return &library;
}

bool PluginPanes::SetUp(objects::TKVMPlugin& pane) {
  // The steps short-circuit: the first failing one stops the rest. The order is window handle,
  // first Draw with the pane's pixels, presentation folder, then Show.
  return StepWent(
             pane, "SetParentWindow",
             panes::CallLibrary(pane, {.kind = CallKind::kWindow,
                                       .name = "SetParentWindow",
                                       .number = static_cast<std::int64_t>(WindowHandle(pane))})) &&
         StepWent(pane, "Draw", panes::DrawWithPixels(pane)) &&
         StepWent(pane, "SetPath",
                  panes::CallLibrary(
                      pane, {.kind = CallKind::kText, .name = "SetPath", .text = folder_})) &&
         StepWent(pane, "Show",
                  panes::CallLibrary(pane, {.kind = CallKind::kVoid, .name = "Show"}));
}

}  // namespace orvessa::app
