/*
 * Builds the Flash, browser and plug-in objects of a page from their container records. Each
 * builder has CloneComponent create a fresh component under its fixed name. It renames that
 * component at once through RenameClone, using a name made from the object's name. It then copies
 * the record's settings and script texts onto it and finally stacks it as the newest object. A
 * browser's position, size, tab order and cursor are not set here; they are handed to
 * PlaceBrowserLater together with the page number.
 */
#include <QTimer>

#include "objects/browser_placement.h"
#include "objects/build_helpers.h"
#include "objects/clone_component.h"
#include "objects/kv_browser.h"
#include "objects/kv_flash.h"
#include "objects/kv_plugin.h"
#include "objects/object_builders.h"
#include "objects/page_builder.h"
#include "objects/stacking.h"

// Flash movies, browsers and plug-in panes.
namespace orvessa::objects {
namespace {

constexpr char kFlashMissing[] =
    "Running this application requiers Flash ActiveX to be installed.\r"
    "This ActiveX can be downloaded from https://ruffle.rs/\r\r"
    "Since it is not installed, you can not run/use this application.\r"
    "Application will now terminate.";

}  // namespace

bool BuildObject(BuildContext& context, const container::Object& object,
                 const container::FlashObject& record) {
  // Without the Flash control there are two outcomes. A project that allows running without it
  // gets true and no object at all. Any other project shows the warning, terminates and reports
  // false.
  if (!context.services.FlashAvailable()) {
    if (context.project.application.options.run_without_flash) return true;
    context.services.ShowWarning(QString::fromLatin1(kFlashMissing));
    context.services.Terminate();
    return false;
  }
  // The clone keeps its fixed name until the rename on the next line. A later CloneComponent call
  // of the same kind throws while that name is still taken.
  CloneComponent(context.window, "tkvflash");
  auto& flash = RenameClone<TKVFlash>(context.window, "new_kelovarin_new_flash",
                                      ComponentName("OBJ", object.name));
  flash.setVisible(record.visible);
  flash.Menu = record.menu;
  flash.Quality = record.quality;
  flash.ScaleMode = record.scale_mode;
  flash.SetBackgroundColor(record.background_color);

  SetBounds(flash, record.left, record.top, record.width, record.height);
  flash.Movie = context.services.ParsePathDirect(record.movie);
  SetCursorCode(flash, record.RealCursor, context.services);
  flash.FrameNum = record.frame_number;
  SetHint(flash, object);
  flash.Scripts.flash_command = record.evntFS;
  flash.Scripts.flash_call = record.evntFC;
  flash.Playing = record.playing;
  flash.Loop = record.loop;
  StackAsNewest(flash);
  return true;
}

void BuildObject(BuildContext& context, const container::Object& object,
                 const container::BrowserObject& record) {
  CloneComponent(context.window, "tkvbrowser");
  auto& browser = RenameClone<TKVBrowser>(context.window, "new_kelovarin_new_browser",
                                          ComponentName("OBJ", object.name));
  browser.setVisible(record.visible);
  SetTabStop(browser, record.tab_stop);
  browser.RegisterAsDropTarget = record.accepts_dropped_files;
  browser.ContextMenu = record.context_menu;
  browser.Offline = record.offline;
  browser.TextSelection = record.text_selection;
  browser.Border3D = record.border_3d;
  browser.ScrollBars = record.scroll_bars;
  // Called once all seven switches above are assigned. DefPath, the scripts and the placement
  // follow it.
  browser.ApplySettings();

  // In records-only mode the record's path is not parsed and DefPath keeps its default.
  if (!context.services.RecordsOnly()) {
    browser.DefPath = context.services.ParsePathDirect(record.DefPath);
  }
  SetHint(browser, object);
  browser.Scripts.before_navigate = record.evntBN;
  browser.Scripts.navigate_complete = record.evntAN;
  browser.Scripts.new_window = record.evntNW;
  browser.Scripts.progress_changed = record.evntPC;
  browser.Scripts.status_text_changed = record.evntSC;
  browser.Scripts.title_changed = record.evntTC;
  browser.Scripts.player_called = record.evntAC;
  // The browser is placed on the main window when the services have one, else on the build window.
  // The rectangle, tab order and cursor for the record's code go to PlaceBrowserLater instead of
  // being set on the browser here.
  QWidget* main_window = context.services.MainWindow();
  PlaceBrowserLater(main_window ? *main_window : context.window, context.page_number, browser,
                    QRect(record.left, record.top, record.width, record.height), record.tab_order,
                    context.services.CursorForCode(record.RealCursor));
  StackAsNewest(browser);
}

void BuildObject(BuildContext& context, const container::Object& object,
                 const container::PluginObject& record) {
  CloneComponent(context.window, "tkvmplugin");
  auto& plugin = RenameClone<TKVMPlugin>(context.window, "new_kelovarin_new_mplugin",
                                         ComponentName("OBJ", object.name));
  plugin.setVisible(record.visible);
  SetBounds(plugin, record.left, record.top, record.width, record.height);
  plugin.Path = context.services.ParsePathDirect(record.Path);
  // Parented to the build window, so the window owns and deletes the timer. Its object name is
  // made from the object's name with the prefix P.
  auto* loader = new QTimer(&context.window);
  loader->setObjectName(ComponentName("P", object.name));
  // Due at once rather than after 1 ms: the player loads the library when its event loop first
  // runs, before the first show script, as the legacy loader did when building the rest of the
  // presentation took longer than that millisecond.
  loader->setInterval(0);
  // Single-shot, so once started here it fires one time only.
  loader->setSingleShot(true);
  loader->start();
  StackAsNewest(plugin);
}

}  // namespace orvessa::objects
