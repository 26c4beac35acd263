#pragma once

#include <QCursor>
#include <QRect>

class QWidget;

namespace orvessa::objects {

class TKVBrowser;

// A browser takes its bounds, tab order and cursor only once the event loop runs: the
// placement waits in the timer "NAV" on the main window (tagged with the page that made it),
// whose first tick places every waiting browser, lets it accept dropped files, opens its start
// address (once the browser is on screen) and then destroys the timer.
void PlaceBrowserLater(QWidget& main_window, int page_number, TKVBrowser& browser,
                       const QRect& bounds, int tab_order, const QCursor& cursor);

}  // namespace orvessa::objects
