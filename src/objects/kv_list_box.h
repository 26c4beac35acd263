#pragma once

#include <QElapsedTimer>
#include <QFrame>
#include <QString>
#include <vector>

#include "objects/list_item_painter.h"
#include "objects/page_object.h"
#include "objects/stacking.h"
#include "text/code_tables.h"
#include "text/colors.h"

class QScrollBar;

namespace orvessa::objects {

// A list box whose items the player draws at a fixed height, with the author's selection
// colours and right-to-left alignment. It keeps its items itself and makes a scroll bar only
// when its items overflow: a presentation builds every list box of every page at load, and an
// item view with its model, delegate and bars costs about twenty plain controls.
class TKVListBox : public QFrame, public WindowedControl, public PageObject {
 public:
  explicit TKVListBox(QWidget* parent = nullptr);
  ObjectKind Kind() const override { return ObjectKind::kListBox; }

  // 13 pixels, or the font's height when that is taller, so that no text is cut off.
  int ItemHeight() const;

  // Items flow down and then into the next of `columns` equal columns; 0 is one column.
  void SetColumns(int columns);
  int Columns() const { return columns_; }
  // Several items may be selected, with Shift and Ctrl as the window system's list boxes do.
  void SetMultiSelect(bool multi_select);
  bool MultiSelect() const { return multi_select_; }
  void SetSorted(bool sorted) { sorted_ = sorted; }
  bool Sorted() const { return sorted_; }

  // Rows count from 0; callers check them against Count().
  int Count() const { return static_cast<int>(items_.size()); }
  const QString& ItemText(int row) const { return items_[row].text; }
  void SetItemText(int row, const QString& text);
  // A sorted list box puts the item in place, comparing without regard to case.
  void AddItem(const QString& text);
  // `row` may be Count(), after the last item. The new item is not selected.
  void InsertItem(int row, const QString& text);
  void RemoveItem(int row);
  void Clear();

  // The row that has the keyboard, -1 for none. A single-selection list selects it alone.
  int CurrentRow() const { return current_; }
  void SetCurrentRow(int row);
  bool IsSelected(int row) const { return items_[row].selected; }
  void SetSelected(int row, bool selected);
  void ClearSelection();

  // Inside the frame, beside the scroll bars: where items are drawn.
  QRect ItemArea() const;
  // Where the row is drawn, in the list's coordinates, on show or scrolled away.
  QRect ItemRect(int row) const;
  // The row drawn at `point`, or -1.
  int RowAt(QPoint point) const;
  bool ScrollsDown() const;
  bool ScrollsSideways() const;

  // The background and the items' text.
  void SetColors(text::Color color, text::Color font_color);
  ListItemStyle ItemStyle() const;

  int RealCursor = 0;
  text::Color SelColor = 0;
  text::Color SelFColor = 0;

  bool Ctl3D = true;
  text::BevelCut BevelInner = text::BevelCut::Raised;
  text::BevelCut BevelOuter = text::BevelCut::Lowered;
  text::BevelKind BevelKind = text::BevelKind::None;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  struct Item {
    QString text;
    bool selected = false;
  };

  // Rows in a column of a list in columns, at least one.
  int RowsPerColumn() const;
  // Scrolling counts rows in one column, whole columns in columns.
  int ScrollUnitOf(int row) const;
  int ScrollUnits() const;
  int VisibleUnits() const;
  // Shows the scroll bar the items need, making it the first time.
  void LayOut();
  void ScrollTo(int unit);
  void ScrollToRow(int row);
  // A click (`by_mouse`) or a key that makes `row` current, selecting as the modifiers ask.
  void Choose(int row, Qt::KeyboardModifiers modifiers, bool by_mouse);
  void SelectOnly(int row);
  // Typing goes to the next item that starts with what was typed in quick succession.
  bool SearchTyped(const QString& typed);

  std::vector<Item> items_;
  int current_ = -1;
  int anchor_ = -1;
  QString searched_;
  QElapsedTimer typing_;
  int columns_ = 0;
  int scroll_ = 0;
  bool multi_select_ = false;
  bool sorted_ = false;
  mutable int item_height_ = 0;  // 0 until asked after a change of font
  QScrollBar* vertical_ = nullptr;
  QScrollBar* horizontal_ = nullptr;
};

}  // namespace orvessa::objects
