/*
 * Connects each Flash pane of a page to its own FlashView. The movie's FSCommands and
 * ExternalInterface calls reach the pane's scripts through script variables set just before each
 * script runs.
 */
#include "app/panes/flash_panes.h"

#include <QWidget>

#include "app/panes/flash_view.h"
#include "objects/kv_flash.h"
#include "script/values.h"
#include "services/codepage.h"

namespace orvessa::app {

FlashPanes::FlashPanes(std::optional<std::filesystem::path> runtime_folder,
                       const services::DosPaths& paths, script::Variables& values,
                       std::function<void(std::string_view)> run)
    : runtime_folder_(std::move(runtime_folder)),
      paths_(paths),
      values_(values),
      run_(std::move(run)) {}

void FlashPanes::BindPage(QWidget& page) {
  // Only the page's direct children are visited.
  for (QObject* child : page.children()) BindObject(*child);
}

void FlashPanes::BindObject(QObject& object) {
  // Without a runtime folder, no pane gets a view.
  if (!runtime_folder_) return;
  // The pane class has no meta-object of its own, so qobject_cast cannot tell it.
  auto* flash = dynamic_cast<objects::TKVFlash*>(&object);
  // A pane that already has a runtime is skipped, so binding twice makes no second view.
  if (!flash || flash->Runtime()) return;
  FlashView::Events events{[this, flash](const std::string& command, const std::string& args) {
                             // The movie's UTF-8 texts are converted to code page 1256 before the
                             // script sees them.
                             values_.SetStringVar("_command", services::Utf8ToCp1256(command));
                             values_.SetStringVar("_args", services::Utf8ToCp1256(args));
                             run_(flash->Scripts.flash_command);
                           },
                           [this, flash](const std::string& request) {
                             values_.SetStringVar("_request", services::Utf8ToCp1256(request));
                             run_(flash->Scripts.flash_call);
                           }};
  // The view makes itself a child of the pane, which owns it from here on.
  auto* view = new FlashView(*flash, *runtime_folder_, paths_, std::move(events));
  view->show();
  view->LoadMovie();
}

}  // namespace orvessa::app
