#pragma once

namespace orvessa::objects {
class TKVBrowser;
}

// Printing a browser pane's document through the print dialogs. Offscreen, where nobody could
// answer them, every dialog counts as cancelled. A pane without a document prints nothing.
namespace orvessa::app {

void PrintBrowserPage(objects::TKVBrowser& browser);
void PreviewBrowserPage(objects::TKVBrowser& browser);
// The choices made here hold for the later prints of every pane.
void SetUpBrowserPage(objects::TKVBrowser& browser);

}  // namespace orvessa::app
