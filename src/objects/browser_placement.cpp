/*
 * Browser placements wait on one single-shot 1 ms timer named "NAV" on the main window.
 * PlaceBrowserLater reuses that timer or makes one, and queues the placement on it. The tick
 * applies the queued placements in order, skips browsers that are already gone, then clears the
 * timer's name and deletes the timer.
 */
#include "objects/browser_placement.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "objects/kv_browser.h"
#include "objects/tab_order.h"

namespace orvessa::objects {
namespace {

struct Placement {
  // A QPointer becomes null if the browser is destroyed before the tick, so PlaceAll skips that
  // browser.
  QPointer<TKVBrowser> browser;
  QRect bounds;
  int tab_order = 0;
  QCursor cursor;
};

class BrowserPlacementTimer : public QTimer {
 public:
  BrowserPlacementTimer(QWidget& main_window, int page_number)
      : QTimer(&main_window), Tag(page_number) {
    setObjectName("NAV");
    setInterval(1);
    setSingleShot(true);
    connect(this, &QTimer::timeout, this, &BrowserPlacementTimer::PlaceAll);
    start();
  }

  void Add(Placement placement) { placements_.push_back(std::move(placement)); }

  const int Tag;

 private:
  void PlaceAll() {
    for (const Placement& placement : placements_) {
      TKVBrowser* browser = placement.browser;
      if (browser == nullptr) continue;
      browser->setGeometry(placement.bounds);
      SetTabOrder(*browser, placement.tab_order);
      browser->setCursor(placement.cursor);
      browser->RegisterAsDropTarget = true;
      browser->setAcceptDrops(true);
      browser->OpenWhenShown(browser->DefPath);
    }
    // Nameless at once, so that a browser built before the deletion starts a new placement.
    setObjectName(QString());
    deleteLater();
  }

  std::vector<Placement> placements_;
};

}  // namespace

void PlaceBrowserLater(QWidget& main_window, int page_number, TKVBrowser& browser,
                       const QRect& bounds, int tab_order, const QCursor& cursor) {
  // Only a direct child still named "NAV" is reused, so a reused timer keeps the Tag of the page
  // that first made it.
  auto* timer = dynamic_cast<BrowserPlacementTimer*>(
      main_window.findChild<QObject*>("NAV", Qt::FindDirectChildrenOnly));
  if (timer == nullptr) timer = new BrowserPlacementTimer(main_window, page_number);
  timer->Add({&browser, bounds, tab_order, cursor});
}

}  // namespace orvessa::objects
