/*
 * Carries out script operations on browser panes by handing each one to a TKVBrowser member. Each
 * operation reads its arguments as flags, texts or nothing at all. Setting changes go through
 * SetFlag, which writes one boolean member through a member pointer and then applies the settings.
 * Navigation may pass the address through the context's parse_path first. A download's exception
 * becomes a debug line instead of leaving the function.
 */
#include "app/operations/browser_operations.h"

#include <exception>
#include <string>

#include "app/operations/object_operations.h"
#include "app/panes/browser_printing.h"
#include "objects/kv_browser.h"
#include "script/object_command.h"
#include "services/debug_log.h"

namespace orvessa::app::operations {
namespace {

using objects::TKVBrowser;

// A setting of the pane, put into effect at once.
void SetFlag(TKVBrowser& browser, bool TKVBrowser::*setting, bool on) {
  // The member pointer picks which boolean is written, e.g. &TKVBrowser::Offline; ApplySettings
  // follows each write so the pane takes the new value now.
  browser.*setting = on;
  browser.ApplySettings();
}

}  // namespace

void SetBrowserBorder(TKVBrowser& browser, const script::ObjectOperation& operation) {
  SetFlag(browser, &TKVBrowser::Border3D, operation.Flag(1));
}

// When the context has parse_path, it turns the script's text into the address; otherwise the text
// is navigated to as written.
void NavigateBrowser(QObject& object, const script::ObjectOperation& operation,
                     const ObjectOperationContext& context) {
  const std::string text = operation.Text(1);
  // The row's kind vouches for the cast.
  static_cast<TKVBrowser&>(object).Navigate(context.parse_path ? context.parse_path(text) : text);
}

void SetBrowserContextMenu(TKVBrowser& browser, const script::ObjectOperation& operation) {
  SetFlag(browser, &TKVBrowser::ContextMenu, operation.Flag(1));
}

void SetBrowserOffline(TKVBrowser& browser, const script::ObjectOperation& operation) {
  SetFlag(browser, &TKVBrowser::Offline, operation.Flag(1));
}

void SetBrowserTextSelection(TKVBrowser& browser, const script::ObjectOperation& operation) {
  SetFlag(browser, &TKVBrowser::TextSelection, operation.Flag(1));
}

void SetBrowserScrollBars(TKVBrowser& browser, const script::ObjectOperation& operation) {
  SetFlag(browser, &TKVBrowser::ScrollBars, operation.Flag(1));
}

void BrowserGoBack(TKVBrowser& browser, const script::ObjectOperation&) {
  browser.GoBack();
}

void BrowserGoForward(TKVBrowser& browser, const script::ObjectOperation&) {
  browser.GoForward();
}

void BrowserReload(TKVBrowser& browser, const script::ObjectOperation&) {
  browser.Reload();
}

void BrowserStop(TKVBrowser& browser, const script::ObjectOperation&) {
  browser.Stop();
}

void BrowserDownload(TKVBrowser& browser, const script::ObjectOperation& operation) {
  const std::string address = operation.Text(1);
  const std::string file = operation.Text(2);
  // Only std::exception and its subclasses are caught here; the address and file are passed on as
  // the script gave them.
  try {
    browser.Download(address, file);
  } catch (const std::exception& error) {
    services::DebugLine(services::DebugChannel::kScript,
                        std::string("download not started: ") + error.what());
  }
}

void BrowserPrint(TKVBrowser& browser, const script::ObjectOperation&) {
  PrintBrowserPage(browser);
}

void BrowserPrintPreview(TKVBrowser& browser, const script::ObjectOperation&) {
  PreviewBrowserPage(browser);
}

void BrowserPageSetup(TKVBrowser& browser, const script::ObjectOperation&) {
  SetUpBrowserPage(browser);
}

}  // namespace orvessa::app::operations
