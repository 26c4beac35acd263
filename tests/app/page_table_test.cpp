/*
 * Tests the page table: how window names carry page numbers, how the tracker remembers the page on
 * show, and how forms are found, centred and switched. The fixture fills a table with two records,
 * Start and Info, and then adds two forms numbered 1 and 2. Lookups by number go through the
 * forms' object names, so renaming a form inside a test changes what GetFormByNum returns. The
 * last test grabs windows from the backing store to see what a hidden page keeps and what a newly
 * shown page paints.
 */
#include "app/page_table.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QScreen>
#include <QTest>

#include "app/page_change.h"
#include "no_page_events.h"

namespace orvessa::app {
namespace {

TEST(PageNames, NumberAfterThePrefix) {
  // The prefix matches in either letter case, and only digits may follow it. An empty number or a
  // trailing letter gives no page.
  EXPECT_EQ(PageWindowName(12), "KV_APPLICATION_FORM12");
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"KV_APPLICATION_FORM1", 1},
      {"kv_application_form12", 12},
      {"KV_APPLICATION_FORM", std::nullopt},
      {"KV_APPLICATION_FORMx", std::nullopt},
      {"KV_APPLICATION_FORM2b", std::nullopt},
      {"KVLoad", std::nullopt},
  };
  for (const auto& [name, number] : cases) {
    EXPECT_EQ(PageNumberFromWindowName(name), number) << name;
  }
}

TEST(PageNames, TrackerKeepsTheLastPageSeen) {
  CurrentPageTracker tracker;
  // Before any page is noted, the tracker reports 0.
  EXPECT_EQ(tracker.Refresh(std::nullopt), 0);
  tracker.NoteShown(3);
  EXPECT_EQ(tracker.Refresh(std::nullopt), 3);
  EXPECT_EQ(tracker.Refresh("KV_APPLICATION_FORM2"), 2);
  // A window name without the prefix leaves the last page number as it was.
  EXPECT_EQ(tracker.Refresh("KVLoad"), 2);
  EXPECT_EQ(tracker.Refresh(std::nullopt), 2);
  tracker.NoteShown(1);  // a page seen before stays the page on show
  EXPECT_EQ(tracker.Refresh(std::nullopt), 2);
}

class PageTableTest : public testing::Test {
 protected:
  PageTableTest() {
    records.resize(2);
    records[0].name = "Start";
    records[1].name = "Info";
    // Records give page names by position: record 0 is page 1, as FindPageByName("Start") shows
    // below.
    table.SetRecords(records);
    for (int n = 1; n <= 2; ++n) table.Add(std::make_unique<TKVForm>(n, events));
  }

  NoPageEvents events;
  std::vector<container::Page> records;
  PageTable table;
};

TEST_F(PageTableTest, FormsAreFoundByTheirWindowNames) {
  EXPECT_EQ(table.GetFormByNum(1), table.Forms()[0].get());
  EXPECT_EQ(table.GetFormByNum(2), table.Forms()[1].get());
  // No form carries the name for 3, so the lookup yields null.
  EXPECT_EQ(table.GetFormByNum(3), nullptr);
  // The name decides, in any letter case, not the place in the table.
  table.Forms()[1]->setObjectName("kv_application_form7");
  EXPECT_EQ(table.GetFormByNum(7), table.Forms()[1].get());
  EXPECT_EQ(table.GetFormByNum(2), nullptr);
  // FindScreenForm takes a whole window name and returns the form that holds it.
  EXPECT_EQ(FindScreenForm("KV_APPLICATION_FORM1"), table.Forms()[0].get());
}

TEST_F(PageTableTest, OnlyTheTablesWindowsAreItsPages) {
  const TKVForm stray(3, events);
  // FindScreenForm also finds a form outside the table, while GetFormByNum looks only among the
  // table's own forms.
  EXPECT_EQ(FindScreenForm("KV_APPLICATION_FORM3"), &stray);
  EXPECT_EQ(table.GetFormByNum(3), nullptr);
  // The Kelvin sign folds to "k" under Unicode rules, not under the ASCII ones of the names.
  table.Forms()[0]->setObjectName(QString::fromUtf8("\u212aV_APPLICATION_FORM1"));
  // So the renamed first form no longer counts as page 1, while page 2 is still found.
  EXPECT_EQ(table.GetFormByNum(1), nullptr);
  EXPECT_EQ(table.GetFormByNum(2), table.Forms()[1].get());
}

TEST_F(PageTableTest, PagesAreFoundByTheirRecordNames) {
  EXPECT_EQ(table.PageCount(), 2);
  EXPECT_EQ(table.FindPageByName("info"), 2);
  EXPECT_EQ(table.FindPageByName("Start"), 1);
  // An unknown name gives -1 and a number past the records gives an empty name. The name lookup
  // ignores letter case.
  EXPECT_EQ(table.FindPageByName("Nowhere"), -1);
  EXPECT_EQ(table.PageName(2), "Info");
  EXPECT_EQ(table.PageName(3), "");
}

TEST_F(PageTableTest, CenterFormByNameUsesTheWorkArea) {
  TKVForm& form = *table.Forms()[0];
  form.resize(200, 100);
  CenterFormByName("kv_application_form1");
  const QRect area = form.screen()->availableGeometry();
  // Centring uses half of the work area. A 200 × 100 form therefore starts 100 left of and 50
  // above the area's centre.
  EXPECT_EQ(form.x(), area.left() + area.width() / 2 - 100);
  EXPECT_EQ(form.y(), area.top() + area.height() / 2 - 50);
}

TEST_F(PageTableTest, ShowPageByNameSwitchesToThePageInTheOldOnesPlace) {
  TKVForm& start = *table.Forms()[0];
  TKVForm& info = *table.Forms()[1];
  start.setFixedSize(300, 200);
  start.move(40, 50);
  info.setFixedSize(100, 100);
  start.show();
  // The tracker must know that page 1 is on show before ShowPageByName runs, because the new page
  // takes over that page's size and place.
  table.Tracker().NoteSwitchedTo(1);

  ShowPageByName(table, "INFO");
  EXPECT_TRUE(info.isVisible());
  EXPECT_FALSE(start.isVisible());
  // Info's own fixed 100 × 100 is replaced by Start's 300 × 200, and Info opens at Start's place,
  // (40, 50).
  EXPECT_EQ(info.size(), QSize(300, 200));
  EXPECT_EQ(info.pos(), QPoint(40, 50));
  EXPECT_EQ(table.CurrentPageNumber(), 2);

  // The page on show itself, or no such page: nothing changes.
  ShowPageByName(table, "Info");
  ShowPageByName(table, "Nowhere");
  EXPECT_TRUE(info.isVisible());
  EXPECT_FALSE(start.isVisible());
}

// The offscreen screen grabs a window from its backing store, so this sees what the store holds.
QImage StoredPicture(TKVForm& form) {
  // The window must be exposed and pending paints handled before the grab, so that the store holds
  // the current picture.
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
  QApplication::processEvents();
  return form.screen()->grabWindow(form.winId()).toImage();
}

TEST_F(PageTableTest, AHiddenPageGivesUpItsBackingStoreAndPaintsWholeAgain) {
  TKVForm& start = *table.Forms()[0];
  TKVForm& info = *table.Forms()[1];
  start.setFixedSize(300, 200);
  info.setFixedSize(300, 200);
  start.SetBackground({QColor(200, 0, 0), {}, {}, false});
  info.SetBackground({QColor(0, 0, 200), {}, {}, false});
  start.show();
  table.Tracker().NoteSwitchedTo(1);
  ASSERT_EQ(StoredPicture(start).pixelColor(150, 100), QColor(200, 0, 0));

  const struct {
    const char* page;
    TKVForm& shown;
    TKVForm& hidden;
  } changes[] = {{"Info", info, start}, {"Start", start, info}};
  for (const auto& [page, shown, hidden] : changes) {
    SCOPED_TRACE(page);
    ShowPageByName(table, page);
    QApplication::processEvents();
    ASSERT_NE(hidden.backingStore(), nullptr);
    // The test takes a store of at most one pixel in area as given up.
    EXPECT_LE(hidden.backingStore()->size().width() * hidden.backingStore()->size().height(), 1);
    const QImage picture = StoredPicture(shown);
    EXPECT_EQ(picture.size(), QSize(300, 200));
    // The far corner of the newly shown page must be its page colour, which shows the whole window
    // was painted again, not only part of it.
    EXPECT_EQ(picture.pixelColor(299, 199), shown.Background().page_color);
  }
}

}  // namespace
}  // namespace orvessa::app
