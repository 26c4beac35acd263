/*
 * Declares the browser-pane operations; each takes the pane and the operation whose arguments it
 * reads, except NavigateBrowser, which takes a plain QObject and the ObjectOperationContext for
 * its path parsing.
 */
#pragma once

class QObject;

namespace orvessa::objects {
class TKVBrowser;
}
namespace orvessa::script {
class ObjectOperation;
}
namespace orvessa::app {
struct ObjectOperationContext;
}

// Browser panes: navigation, their settings, downloads and printing.
namespace orvessa::app::operations {

// The four setting operations read flag 1 and put it into effect at once.
void SetBrowserBorder(objects::TKVBrowser& browser, const script::ObjectOperation& operation);
// Text 1 is the address, passed through parse_path when the context has one.
void NavigateBrowser(QObject& object, const script::ObjectOperation& operation,
                     const ObjectOperationContext& context);
void SetBrowserContextMenu(objects::TKVBrowser& browser, const script::ObjectOperation& operation);
void SetBrowserOffline(objects::TKVBrowser& browser, const script::ObjectOperation& operation);
void SetBrowserTextSelection(objects::TKVBrowser& browser,
                             const script::ObjectOperation& operation);
void SetBrowserScrollBars(objects::TKVBrowser& browser, const script::ObjectOperation& operation);
// Back, forward, reload and stop read nothing from the operation.
void BrowserGoBack(objects::TKVBrowser& browser, const script::ObjectOperation& operation);
void BrowserGoForward(objects::TKVBrowser& browser, const script::ObjectOperation& operation);
void BrowserReload(objects::TKVBrowser& browser, const script::ObjectOperation& operation);
void BrowserStop(objects::TKVBrowser& browser, const script::ObjectOperation& operation);
// A failing download is reported on the script channel and otherwise ignored.
void BrowserDownload(objects::TKVBrowser& browser, const script::ObjectOperation& operation);
// Printing, preview and page setup hand the pane to the browser printing functions.
void BrowserPrint(objects::TKVBrowser& browser, const script::ObjectOperation& operation);
void BrowserPrintPreview(objects::TKVBrowser& browser, const script::ObjectOperation& operation);
void BrowserPageSetup(objects::TKVBrowser& browser, const script::ObjectOperation& operation);

}  // namespace orvessa::app::operations
