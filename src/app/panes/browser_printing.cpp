#include "app/panes/browser_printing.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <string>

#include "objects/kv_browser.h"
#include "services/debug_log.h"

namespace orvessa::app {
namespace {

using objects::TKVBrowser, objects::WebView;

QPrinter& SharedPrinter() {
  static QPrinter printer(QPrinter::HighResolution);
  return printer;
}

// The view to print, once its dialog may be shown; nullptr when there is none.
WebView* PrintableView(TKVBrowser& browser, const char* dialog) {
  const std::string name = browser.objectName().toStdString();
  if (browser.View() == nullptr) {
    services::DebugLine(services::DebugChannel::kScript,
                        "browser " + name + " has no document to print");
    return nullptr;
  }
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
    services::DebugLine(services::DebugChannel::kScript,
                        std::string(dialog) + " of browser " + name + " answered as cancelled");
    return nullptr;
  }
  return browser.View();
}

// The view prints in the background; the dialogs expect the pages when the call returns.
void PrintAndWait(WebView& view, QPrinter& printer) {
  QEventLoop loop;
  view.Print(printer, [&loop](bool) { loop.quit(); });
  loop.exec();
}

}  // namespace

void PrintBrowserPage(TKVBrowser& browser) {
  WebView* view = PrintableView(browser, "print dialog");
  if (view == nullptr) return;
  QPrintDialog dialog(&SharedPrinter(), &browser);
  if (dialog.exec() == QDialog::Accepted) PrintAndWait(*view, SharedPrinter());
}

void PreviewBrowserPage(TKVBrowser& browser) {
  WebView* view = PrintableView(browser, "print preview");
  if (view == nullptr) return;
  QPrintPreviewDialog preview(&SharedPrinter(), &browser);
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                   [view](QPrinter* printer) { PrintAndWait(*view, *printer); });
  preview.exec();
}

void SetUpBrowserPage(TKVBrowser& browser) {
  if (PrintableView(browser, "page setup") == nullptr) return;
  QPageSetupDialog dialog(&SharedPrinter(), &browser);
  dialog.exec();
}

}  // namespace orvessa::app
