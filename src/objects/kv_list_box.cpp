/*
 * A list box that draws and handles its own rows instead of using a Qt item view. Items live in
 * items_, each with a selected flag, alongside the current_ and anchor_ indices. scroll_ counts
 * scroll units: rows with no columns, whole columns otherwise. LayOut shows whichever scroll bar
 * the mode needs and sets its range, and the bar's value writes scroll_ back; ItemArea, ItemRect
 * and RowAt derive every position from that. Mouse clicks, drags, keys and type-ahead all end in
 * Choose, which applies the selection rules and scrolls the current row into view.
 */
#include "objects/kv_list_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "objects/colors.h"
#include "objects/palette_color.h"

namespace orvessa::objects {
namespace {

// The smallest row height in pixels, whatever the font.
constexpr int kFixedItemHeight = 13;

}  // namespace

TKVListBox::TKVListBox(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  setFocusPolicy(Qt::StrongFocus);
}

// Cached after the first call, with zero meaning not yet measured; a font change resets it. A
// 16-pixel font gives 16, an 11-pixel font gives 13.
int TKVListBox::ItemHeight() const {
  if (item_height_ == 0) item_height_ = std::max(kFixedItemHeight, QFontMetrics(font()).height());
  return item_height_;
}

// A negative count becomes 0: one column scrolled up and down. A positive count flows rows down
// columns that scroll sideways.
void TKVListBox::SetColumns(int columns) {
  columns_ = std::max(columns, 0);
  LayOut();
}

// Turning multiple selection on keeps every flag; turning it off drops all but the current row's.
void TKVListBox::SetMultiSelect(bool multi_select) {
  multi_select_ = multi_select;
  if (multi_select_) return;
  // A single selection keeps the current item's, if any.
  for (int row = 0; row < Count(); ++row) items_[row].selected &= row == current_;
  update();
}

// The row must lie in 0..Count()-1; the item keeps its place even in a sorted list.
void TKVListBox::SetItemText(int row, const QString& text) {
  items_[row].text = text;
  update();
}

// A sorted list finds the place by binary search, case-insensitively, after any equal texts.
// Example: with "apple", "Banana", "cherry", adding "banana" compares against "Banana" (equal, so
// low becomes 2), then "cherry" (greater, so row becomes 2), and lands after "Banana".
void TKVListBox::AddItem(const QString& text) {
  int row = Count();
  if (sorted_) {
    int low = 0;
    while (low < row) {
      const int middle = (low + row) / 2;
      if (QString::compare(items_[middle].text, text, Qt::CaseInsensitive) <= 0) {
        low = middle + 1;
      } else {
        row = middle;
      }
    }
  }
  InsertItem(row, text);
}

// The row may be Count() to append. Indices at or after it shift down, so current_ and anchor_
// keep naming the same items, and -1 stays -1.
void TKVListBox::InsertItem(int row, const QString& text) {
  items_.insert(items_.begin() + row, Item{text});
  if (current_ >= row) ++current_;
  if (anchor_ >= row) ++anchor_;
  LayOut();
}

// Rows are erased without shifting any selected flags.
void TKVListBox::RemoveItem(int row) {
  items_.erase(items_.begin() + row);
  // The row after takes the place of a removed current row, unselected.
  auto moved = [this, row](int& kept) {
    // A removed last row moves the index back one: with 3 items and current 2, removing row 2
    // makes it 1; emptying a one-item list makes it -1.
    if (kept > row || kept == Count()) --kept;
  };
  moved(current_);
  moved(anchor_);
  LayOut();
}

// The scroll position also returns to the top.
void TKVListBox::Clear() {
  items_.clear();
  current_ = -1;
  anchor_ = -1;
  scroll_ = 0;
  LayOut();
}

// Also moves the anchor, so a later Shift range starts here; with multiple selection the selected
// flags stay as they are.
void TKVListBox::SetCurrentRow(int row) {
  current_ = row;
  anchor_ = row;
  if (!multi_select_) SelectOnly(row);
  ScrollToRow(row);
  update();
}

// In single mode, selecting moves the current row; deselecting only clears the flag and leaves
// current_ alone.
void TKVListBox::SetSelected(int row, bool selected) {
  if (selected && !multi_select_) {
    SetCurrentRow(row);
    return;
  }
  items_[row].selected = selected;
  update();
}

void TKVListBox::ClearSelection() {
  for (Item& item : items_) item.selected = false;
  update();
}

// Row -1 clears every flag. It does not repaint; its callers do.
void TKVListBox::SelectOnly(int row) {
  for (int other = 0; other < Count(); ++other) items_[other].selected = other == row;
}

// The contents rectangle less whichever scroll bars are shown; the vertical bar sits on the left
// in right-to-left layout.
QRect TKVListBox::ItemArea() const {
  QRect area = contentsRect();
  if (ScrollsDown()) {
    if (layoutDirection() == Qt::RightToLeft) {
      area.setLeft(vertical_->geometry().right() + 1);
    } else {
      area.setRight(vertical_->geometry().left() - 1);
    }
  }
  if (ScrollsSideways()) area.setBottom(horizontal_->geometry().top() - 1);
  return area;
}

// At least 1, even when the area is shorter than one row.
int TKVListBox::RowsPerColumn() const {
  return std::max(1, ItemArea().height() / ItemHeight());
}

// Example: with 4 rows per column, row 9 is in unit 2.
int TKVListBox::ScrollUnitOf(int row) const {
  return columns_ == 0 ? row : row / RowsPerColumn();
}

// Rounds up: 10 items at 4 per column need 3 columns.
int TKVListBox::ScrollUnits() const {
  if (columns_ == 0) return Count();
  const int per_column = RowsPerColumn();
  return (Count() + per_column - 1) / per_column;
}

// Only whole rows count in the single-column mode; in column mode it is the columns setting.
int TKVListBox::VisibleUnits() const {
  return columns_ == 0 ? std::max(1, ItemArea().height() / ItemHeight()) : columns_;
}

// Rows scrolled past get positions outside the area, which painting clips. Example: width 300, 3
// columns, 4 per column, scroll_ 1: row 9 is in column 2-1=1, 100 pixels from the left edge (from
// the right in right-to-left), one row down.
QRect TKVListBox::ItemRect(int row) const {
  const QRect area = ItemArea();
  const int height = ItemHeight();
  if (columns_ == 0)
    return QRect(area.left(), area.top() + (row - scroll_) * height, area.width(), height);
  const int per_column = RowsPerColumn();
  const int width = area.width() / columns_;
  const int column = row / per_column - scroll_;
  const int left = layoutDirection() == Qt::RightToLeft ? area.right() + 1 - (column + 1) * width
                                                        : area.left() + column * width;
  return QRect(left, area.top() + row % per_column * height, width, height);
}

// Returns -1 outside the item area, below the last whole row of a column, past the last column or
// past the last item. In the single-column mode a partly shown bottom row still counts.
int TKVListBox::RowAt(QPoint point) const {
  const QRect area = ItemArea();
  if (!area.contains(point)) return -1;
  const int line = (point.y() - area.top()) / ItemHeight();
  int row = scroll_ + line;
  if (columns_ > 0) {
    const int width = area.width() / columns_;
    const int per_column = RowsPerColumn();
    if (width <= 0 || line >= per_column) return -1;
    const int across =
        layoutDirection() == Qt::RightToLeft ? area.right() - point.x() : point.x() - area.left();
    const int column = across / width;
    if (column >= columns_) return -1;
    row = (scroll_ + column) * per_column + line;
  }
  return row < Count() ? row : -1;
}

// The bars are made the first time LayOut needs them and are null until then.
bool TKVListBox::ScrollsDown() const {
  return vertical_ != nullptr && !vertical_->isHidden();
}

bool TKVListBox::ScrollsSideways() const {
  return horizontal_ != nullptr && !horizontal_->isHidden();
}

// The need for bars is judged on the full contents rectangle. One column needs the vertical bar
// when all rows are taller than it. Columns need the horizontal bar when they are more than fit:
// 10 items at 4 per column need 3 columns, more than 2.
void TKVListBox::LayOut() {
  const QRect inside = contentsRect();
  const int height = ItemHeight();
  bool down = false;
  bool sideways = false;
  if (columns_ == 0) {
    down = Count() * height > inside.height();
  } else {
    const int per_column = std::max(1, inside.height() / height);
    sideways = (Count() + per_column - 1) / per_column > columns_;
  }
  const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  // Each bar is made once, takes no focus so keys stay with the list, and sets scroll_ on every
  // value change, whether from the user or from ScrollTo.
  auto place = [this](QScrollBar*& bar, Qt::Orientation orientation, bool wanted,
                      const QRect& where) {
    if (!wanted) {
      if (bar) bar->hide();
      return;
    }
    if (!bar) {
      bar = new QScrollBar(orientation, this);
      bar->setFocusPolicy(Qt::NoFocus);
      connect(bar, &QScrollBar::valueChanged, this, [this](int value) {
        scroll_ = value;
        update();
      });
    }
    bar->setGeometry(where);
    bar->show();
  };
  const bool right_to_left = layoutDirection() == Qt::RightToLeft;
  place(vertical_, Qt::Vertical, down,
        QRect(right_to_left ? inside.left() : inside.right() + 1 - extent, inside.top(), extent,
              inside.height()));
  place(horizontal_, Qt::Horizontal, sideways,
        QRect(inside.left(), inside.bottom() + 1 - extent, inside.width(), extent));

  // The range is worked out on the area left after the bars, and scroll_ is clamped so the last
  // unit can sit at the bottom: 20 rows with 8 visible allow 0..12.
  const int visible = VisibleUnits();
  const int highest = std::max(0, ScrollUnits() - visible);
  scroll_ = std::clamp(scroll_, 0, highest);
  if (QScrollBar* bar = columns_ == 0 ? vertical_ : horizontal_) {
    bar->setRange(0, highest);
    bar->setPageStep(visible);
    bar->setValue(scroll_);
  }
  update();
}

// Does nothing while the mode's bar is absent or hidden, so everything fits and scroll_ stays put.
void TKVListBox::ScrollTo(int unit) {
  QScrollBar* bar = columns_ == 0 ? vertical_ : horizontal_;
  if (bar == nullptr || bar->isHidden()) return;
  bar->setValue(unit);  // clamped by the bar, which tells the list
}

// Scrolls as little as possible: up to put the row at the top, or down to put it at the bottom.
// With 8 visible, scroll_ 0 and unit 10, it scrolls to 3 so that units 3..10 show.
void TKVListBox::ScrollToRow(int row) {
  const int unit = ScrollUnitOf(row);
  const int visible = VisibleUnits();
  if (unit < scroll_) {
    ScrollTo(unit);
  } else if (unit >= scroll_ + visible) {
    ScrollTo(unit - visible + 1);
  }
}

// With Shift the range from the anchor to the row is selected: anchor 2 and row 5 select 2..5,
// replacing the old selection unless Ctrl is also held. The anchor stays for the next Shift move;
// every other case moves it to the row.
void TKVListBox::Choose(int row, Qt::KeyboardModifiers modifiers, bool by_mouse) {
  current_ = row;
  const bool shift = modifiers & Qt::ShiftModifier;
  const bool control = modifiers & Qt::ControlModifier;
  if (!multi_select_) {
    SelectOnly(row);
    anchor_ = row;
  } else if (shift) {
    if (anchor_ < 0) anchor_ = row;
    if (!control) SelectOnly(-1);
    for (int in_range = std::min(anchor_, row); in_range <= std::max(anchor_, row); ++in_range) {
      items_[in_range].selected = true;
    }
  } else if (control) {
    // Ctrl+click toggles the item; Ctrl with a key moves the keyboard alone.
    if (by_mouse) items_[row].selected = !items_[row].selected;
    anchor_ = row;
  } else {
    SelectOnly(row);
    anchor_ = row;
  }
  ScrollToRow(row);
  update();
}

// Background and text colours come from the palette set by SetColors, and the selection colours
// from SelColor and SelFColor.
ListItemStyle TKVListBox::ItemStyle() const {
  ListItemStyle style;
  style.color = palette().color(QPalette::Base);
  style.font_color = palette().color(QPalette::Text);
  style.sel_color = ColorFromRgbValue(static_cast<int>(SelColor));
  style.sel_font_color = ColorFromRgbValue(static_cast<int>(SelFColor));
  style.font = font();
  style.right_to_left = layoutDirection() == Qt::RightToLeft;
  style.columns = columns_;
  style.client_width = ItemArea().width();
  return style;
}

// Stored in the palette so that ItemStyle and the background fill read them back.
void TKVListBox::SetColors(text::Color color, text::Color font_color) {
  SetPaletteColors(*this, {{QPalette::Base, color}, {QPalette::Text, font_color}});
}

// The inner scope ends the painter before QFrame::paintEvent opens its own to draw the frame over
// the rows, since a widget takes one active painter at a time.
void TKVListBox::paintEvent(QPaintEvent* event) {
  {
    QPainter painter(this);
    painter.fillRect(contentsRect(), palette().color(QPalette::Base));
    const QRect area = ItemArea();
    painter.setClipRect(area);
    const ListItemStyle style = ItemStyle();
    const bool left_button_down = QGuiApplication::mouseButtons() & Qt::LeftButton;
    const bool focused = hasFocus();
    const int per_unit = columns_ == 0 ? 1 : RowsPerColumn();
    // One more unit for the row or column cut by the edge.
    const int last = std::min(Count(), (scroll_ + VisibleUnits() + 1) * per_unit);
    // Example: one column, scroll_ 5 and 8 visible paint rows 5..13; 4 per column, scroll_ 1 and 2
    // columns paint rows 4..15.
    for (int row = scroll_ * per_unit; row < last; ++row) {
      const bool is_current = row == current_;
      PaintListItem(
          painter, style, ItemRect(row), items_[row].text,
          ListItemPaintsSelected(items_[row].selected, multi_select_, is_current, left_button_down),
          focused && is_current);
    }
  }
  QFrame::paintEvent(event);
}

void TKVListBox::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  // The bars and the rows per column depend on the size, so every resize lays the list out again.
  LayOut();
}

void TKVListBox::changeEvent(QEvent* event) {
  QFrame::changeEvent(event);
  switch (event->type()) {
    case QEvent::FontChange:
      // The cached height belongs to the old font.
      item_height_ = 0;
      LayOut();
      break;
    case QEvent::LayoutDirectionChange:
    case QEvent::StyleChange:
      LayOut();
      break;
    default:
      break;
  }
}

// Only the left button selects; a press outside any row only repaints.
void TKVListBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    const int row = RowAt(event->position().toPoint());
    if (row >= 0) Choose(row, event->modifiers(), true);
  }
  update();
}

void TKVListBox::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  const int row = RowAt(event->position().toPoint());
  // Moving within the current row would choose it again at every pixel, so it is skipped.
  if (row < 0 || row == current_) return;
  // Dragging moves a single selection and stretches a multiple one from where it started.
  Choose(row,
         multi_select_ ? Qt::ShiftModifier | (event->modifiers() & Qt::ControlModifier)
                       : Qt::NoModifier,
         false);
}

// Repaints because each row's look depends on whether the left button is held.
void TKVListBox::mouseReleaseEvent(QMouseEvent* /*event*/) {
  update();
}

// A delta of 120 is one notch, and a smaller high-resolution delta still counts as one. Example:
// -240 gives -2 notches, and at 3 lines a notch scrolls 6 rows down. An ignored event goes on to
// the parent.
void TKVListBox::wheelEvent(QWheelEvent* event) {
  update();  // every notch repaints the list, whether it scrolls or not
  const int delta = event->angleDelta().y();
  QScrollBar* bar = columns_ == 0 ? vertical_ : horizontal_;
  if (delta == 0 || bar == nullptr || bar->isHidden()) {
    event->ignore();
    return;
  }
  const int notches = delta / 120 != 0 ? delta / 120 : (delta > 0 ? 1 : -1);
  const int per_notch = columns_ == 0 ? QApplication::wheelScrollLines() : 1;
  ScrollTo(scroll_ - notches * per_notch);
  event->accept();
}

// Ctrl+A selects all even in an empty list. Arrows from no current row start at 0. In column mode
// Left and Right jump a whole column, mirrored in right-to-left layout. A page is one row less
// than what shows: with 8 visible, PageDown moves 7. The result is clamped to the list, and the
// modifiers go to Choose, so Shift extends.
void TKVListBox::keyPressEvent(QKeyEvent* event) {
  const bool control = event->modifiers() & Qt::ControlModifier;
  if (multi_select_ && control && event->key() == Qt::Key_A) {
    for (Item& item : items_) item.selected = true;
    update();
    return;
  }
  if (Count() == 0) {
    QFrame::keyPressEvent(event);
    return;
  }
  if (multi_select_ && control && event->key() == Qt::Key_Space && current_ >= 0) {
    items_[current_].selected = !items_[current_].selected;
    anchor_ = current_;
    update();
    return;
  }
  const int per_column = columns_ == 0 ? 1 : RowsPerColumn();
  const int page = columns_ == 0 ? VisibleUnits() : per_column * columns_;
  const int sideways = layoutDirection() == Qt::RightToLeft ? -per_column : per_column;
  int row = current_;
  switch (event->key()) {
    case Qt::Key_Up:
      row = current_ < 0 ? 0 : current_ - 1;
      break;
    case Qt::Key_Down:
      row = current_ + 1;
      break;
    case Qt::Key_Left:
      row = current_ < 0 ? 0 : current_ - sideways;
      break;
    case Qt::Key_Right:
      row = current_ < 0 ? 0 : current_ + sideways;
      break;
    case Qt::Key_Home:
      row = 0;
      break;
    case Qt::Key_End:
      row = Count() - 1;
      break;
    case Qt::Key_PageUp:
      row = current_ - std::max(1, page - 1);
      break;
    case Qt::Key_PageDown:
      row = std::max(current_, 0) + std::max(1, page - 1);
      break;
    default:
      // Other keys try type-ahead, and anything unprintable passes on to the frame.
      if (!SearchTyped(event->text())) QFrame::keyPressEvent(event);
      return;
  }
  Choose(std::clamp(row, 0, Count() - 1), event->modifiers(), false);
}

// Keys typed within the keyboard input interval extend the search text. Typing "b" then "a"
// quickly searches "ba" from the current item, so a current "Banana" still matches; after a pause
// the search starts at the next item and wraps around. Any printable key is consumed, match or
// not.
bool TKVListBox::SearchTyped(const QString& typed) {
  if (typed.isEmpty() || !typed.front().isPrint()) return false;
  const bool goes_on =
      typing_.isValid() && typing_.elapsed() < QApplication::keyboardInputInterval();
  searched_ = goes_on ? searched_ + typed : typed;
  typing_.start();
  // A new search starts after the current item; a longer one may still match it.
  const int first = std::max(current_, 0) + (goes_on ? 0 : 1);
  for (int step = 0; step < Count(); ++step) {
    const int row = (first + step) % Count();
    if (items_[row].text.startsWith(searched_, Qt::CaseInsensitive)) {
      Choose(row, Qt::NoModifier, false);
      break;
    }
  }
  return true;
}

void TKVListBox::focusInEvent(QFocusEvent* event) {
  QFrame::focusInEvent(event);
  // The focus rectangle needs a current item; coming in does not select it.
  if (current_ < 0 && Count() > 0) current_ = 0;
  update();
}

void TKVListBox::focusOutEvent(QFocusEvent* event) {
  // Repaints to drop the focus rectangle.
  QFrame::focusOutEvent(event);
  update();
}

}  // namespace orvessa::objects
