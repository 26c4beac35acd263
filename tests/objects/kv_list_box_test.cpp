/*
 * Drives TKVListBox with synthetic mouse and key events and checks the selection, current row,
 * scrolling and column layout that follow. The fixture fills a 120 x 60 list with eight one-letter
 * items, enough to overflow its height. Click sends a press and a release at an item's centre, Key
 * sends only a press, and Selected joins the texts of the selected rows, so an empty string means
 * nothing is selected.
 */
#include "objects/kv_list_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <functional>
#include <string>
#include <vector>

namespace orvessa::objects {
namespace {

class ListBoxTest : public testing::Test {
 public:
  ListBoxTest() {
    list.setGeometry(0, 0, 120, 60);
    for (const char* item : {"a", "b", "c", "d", "e", "f", "g", "h"}) list.AddItem(item);
  }

  void Click(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QPointF at = QRectF(list.ItemRect(row)).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, list.mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, modifiers);
    QApplication::sendEvent(&list, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, list.mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, modifiers);
    QApplication::sendEvent(&list, &release);
  }

  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&list, &press);
  }

  std::string Selected() const {
    std::string rows;
    for (int row = 0; row < list.Count(); ++row) {
      if (list.IsSelected(row)) rows += list.ItemText(row).toStdString();
    }
    return rows;
  }

  TKVListBox list;
};

TEST_F(ListBoxTest, ClicksAndKeysSelectAsTheWindowSystemsListBoxesDo) {
  struct Case {
    const char* why;
    bool multi;
    std::function<void(ListBoxTest&)> act;
    std::string selected;
    int current;
  } cases[] = {
      {"a click", false, [](ListBoxTest& t) { t.Click(1); }, "b", 1},
      {"a second click moves a single selection", false,
       [](ListBoxTest& t) {
         t.Click(1);
         // In single mode Ctrl changes nothing: the selection moves to c.
         t.Click(2, Qt::ControlModifier);
       },
       "c", 2},
      {"Down selects the next item", false,
       [](ListBoxTest& t) {
         t.Click(1);
         t.Key(Qt::Key_Down);
       },
       "c", 2},
      {"Ctrl+click adds to a multiple selection", true,
       [](ListBoxTest& t) {
         t.Click(1);
         t.Click(3, Qt::ControlModifier);
       },
       "bd", 3},
      {"Ctrl+click takes an item out again", true,
       [](ListBoxTest& t) {
         t.Click(1);
         // Ctrl+click on a selected item deselects it but leaves it current.
         t.Click(1, Qt::ControlModifier);
       },
       "", 1},
      {"Shift+click selects the range from the last click", true,
       [](ListBoxTest& t) {
         t.Click(3);
         // The plain click set the anchor at row 3, so rows 1 to 3 are selected and the clicked
         // row becomes current.
         t.Click(1, Qt::ShiftModifier);
       },
       "bcd", 1},
      {"Shift+Down stretches the range", true,
       [](ListBoxTest& t) {
         t.Click(1);
         // Each Shift+Down moves the current row and extends the range from the anchor at row 1:
         // first 1 to 2, then 1 to 3.
         t.Key(Qt::Key_Down, Qt::ShiftModifier);
         t.Key(Qt::Key_Down, Qt::ShiftModifier);
       },
       "bcd", 3},
      {"Ctrl+Down moves the keyboard alone, Ctrl+Space selects", true,
       [](ListBoxTest& t) {
         t.Click(1);
         // Ctrl+Down moves the current row from 1 to 3 without touching the selection; Ctrl+Space
         // then adds row 3 to b.
         t.Key(Qt::Key_Down, Qt::ControlModifier);
         t.Key(Qt::Key_Down, Qt::ControlModifier);
         t.Key(Qt::Key_Space, Qt::ControlModifier);
       },
       "bd", 3},
      {"End goes to the last item", false, [](ListBoxTest& t) { t.Key(Qt::Key_End); }, "h", 7},
      {"typing goes to the next item that starts so", false,
       [](ListBoxTest& t) {
         // Row 4 becomes the next item after b that starts with b, case aside, so typing b from
         // row 1 lands on it.
         t.list.SetItemText(4, "Boat");
         t.Click(1);
         t.Key(Qt::Key_B, Qt::NoModifier, "b");
       },
       "Boat", 4},
      {"Up stops at the first item", false,
       [](ListBoxTest& t) {
         t.Click(0);
         // Up on row 0 keeps a current and selected.
         t.Key(Qt::Key_Up);
       },
       "a", 0},
  };
  for (const Case& c : cases) {
    list.SetMultiSelect(c.multi);
    // Each case can change the mode, so all state is reset first; the selection is cleared again
    // after SetCurrentRow so that each case starts at row 0 with nothing selected.
    list.ClearSelection();
    list.SetCurrentRow(0);
    list.ClearSelection();
    c.act(*this);
    EXPECT_EQ(Selected(), c.selected) << c.why;
    EXPECT_EQ(list.CurrentRow(), c.current) << c.why;
  }
}

TEST_F(ListBoxTest, TheCurrentItemStaysWithItsTextAsItemsComeAndGo) {
  list.SetCurrentRow(2);  // "c"
  // Inserting before the current item moves the current row to 3, still on c.
  list.InsertItem(0, "new");
  EXPECT_EQ(list.ItemText(list.CurrentRow()), "c");
  list.RemoveItem(0);
  EXPECT_EQ(list.ItemText(list.CurrentRow()), "c");
  // Removed, the current item leaves its place to the next one, which is not selected.
  list.RemoveItem(2);
  EXPECT_EQ(list.ItemText(list.CurrentRow()), "d");
  EXPECT_EQ(Selected(), "");
  list.SetCurrentRow(list.Count() - 1);
  // Removing the last item while it is current makes the new last item current.
  list.RemoveItem(list.Count() - 1);
  EXPECT_EQ(list.CurrentRow(), list.Count() - 1);
  list.Clear();
  // An empty list has no current row, shown as -1.
  EXPECT_EQ(list.CurrentRow(), -1);
}

TEST_F(ListBoxTest, AScrollBarIsMadeOnlyForItemsThatOverflowAndKeepsTheCurrentItemInSight) {
  TKVListBox short_list;
  short_list.setGeometry(0, 0, 120, 60);
  short_list.AddItem("only");
  // A list whose items fit has no QScrollBar child at all.
  EXPECT_TRUE(short_list.findChildren<QScrollBar*>().isEmpty());

  ASSERT_TRUE(list.ScrollsDown());
  EXPECT_FALSE(list.ScrollsSideways());
  // End makes h current and scrolls it fully into the item area.
  Key(Qt::Key_End);
  EXPECT_TRUE(list.ItemArea().contains(list.ItemRect(7))) << "the last item is scrolled to";
  EXPECT_EQ(list.RowAt(list.ItemRect(7).center()), 7);
  // RowAt gives -1 for a point on row 0 once that row is scrolled out of view.
  EXPECT_EQ(list.RowAt(list.ItemRect(0).center()), -1) << "scrolled away";

  list.Clear();
  EXPECT_FALSE(list.ScrollsDown());
}

TEST_F(ListBoxTest, ColumnsFlowDownThenAcrossFromTheReadingSide) {
  // The list now has 12 items.
  for (const char* item : {"i", "j", "k", "l"}) list.AddItem(item);
  list.SetColumns(2);
  // Rows per column are the whole item heights that fit in the item area.
  const int per_column = list.ItemArea().height() / list.ItemHeight();
  ASSERT_GT(per_column, 0);
  // More items than two columns hold, so the list scrolls sideways instead of down.
  ASSERT_LT(per_column * 2, list.Count());
  EXPECT_TRUE(list.ScrollsSideways());
  EXPECT_FALSE(list.ScrollsDown());
  // Column 1 starts at row per_column, directly right of column 0.
  EXPECT_EQ(list.ItemRect(per_column).left(), list.ItemRect(0).right() + 1);

  // Right to left, column 0 sits against the right edge and later columns lie to its left; RowAt
  // follows the mirrored layout.
  list.setLayoutDirection(Qt::RightToLeft);
  EXPECT_EQ(list.ItemRect(0).right(), list.ItemArea().right());
  EXPECT_EQ(list.ItemRect(per_column).right() + 1, list.ItemRect(0).left());
  EXPECT_EQ(list.RowAt(list.ItemRect(per_column).center()), per_column);
}

}  // namespace
}  // namespace orvessa::objects
