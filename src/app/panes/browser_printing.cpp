/*
 * Prints, previews or sets up the page of a browser pane through the printing module. Each action
 * first asks PrintableView, which logs a line and gives nullptr when the pane has no view or the
 * platform is offscreen. The action then runs only when the printing module is present too.
 */
#include "app/panes/browser_printing.h"

#include <QGuiApplication>
#include <string>

#include "objects/kv_browser.h"
#include "objects/print_module.h"
#include "objects/printing.h"
#include "services/debug_log.h"

namespace orvessa::app {
namespace {

using objects::Printing, objects::TKVBrowser, objects::WebView;

// The view to print, once its dialog may be shown; nullptr when there is none.
WebView* PrintableView(TKVBrowser& browser, const char* dialog) {
  const std::string name = browser.objectName().toStdString();
  if (browser.View() == nullptr) {
    services::DebugLine(services::DebugChannel::kScript,
                        "browser " + name + " has no document to print");
    return nullptr;
  }
  // On the offscreen platform the dialog is never shown; it is logged as if cancelled.
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
    services::DebugLine(services::DebugChannel::kScript,
                        std::string(dialog) + " of browser " + name + " answered as cancelled");
    return nullptr;
  }
  return browser.View();
}

}  // namespace

void PrintBrowserPage(TKVBrowser& browser) {
  WebView* view = PrintableView(browser, "print dialog");
  if (Printing* printing = objects::PrintingModule(); view && printing) {
    printing->PrintDocument(*view, browser);
  }
}

void PreviewBrowserPage(TKVBrowser& browser) {
  WebView* view = PrintableView(browser, "print preview");
  if (Printing* printing = objects::PrintingModule(); view && printing) {
    printing->PreviewDocument(*view, browser);
  }
}

void SetUpBrowserPage(TKVBrowser& browser) {
  // The view is only checked here, since page setup is given the browser rather than the view.
  const WebView* view = PrintableView(browser, "page setup");
  if (Printing* printing = objects::PrintingModule(); view && printing) {
    printing->SetUpPage(browser);
  }
}

}  // namespace orvessa::app
