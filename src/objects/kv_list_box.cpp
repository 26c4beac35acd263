#include "objects/kv_list_box.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QStyledItemDelegate>
#include <algorithm>

#include "objects/colors.h"
#include "objects/palette_color.h"

namespace orvessa::objects {
namespace {

constexpr int kFixedItemHeight = 13;

class ListBoxItemDelegate : public QStyledItemDelegate {
 public:
  explicit ListBoxItemDelegate(TKVListBox& list) : QStyledItemDelegate(&list), list_(list) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    const bool left_button_down = QGuiApplication::mouseButtons() & Qt::LeftButton;
    const bool paints_selected = ListItemPaintsSelected(
        selected, list_.MultiSelect(), list_.currentIndex() == index, left_button_down);
    PaintListItem(*painter, list_.ItemStyle(), option.rect, index.data().toString(),
                  paints_selected, option.state & QStyle::State_HasFocus);
  }

  QSize sizeHint(const QStyleOptionViewItem& /*option*/,
                 const QModelIndex& /*index*/) const override {
    const int client_width = list_.viewport()->width();
    const int width = list_.Columns() > 0 ? client_width / list_.Columns() : client_width;
    return QSize(width, list_.ItemHeight());
  }

 private:
  TKVListBox& list_;
};

}  // namespace

TKVListBox::TKVListBox(QWidget* parent) : QListWidget(parent) {
  setItemDelegate(new ListBoxItemDelegate(*this));
  setUniformItemSizes(true);
  setResizeMode(Adjust);
  setFlow(TopToBottom);
}

int TKVListBox::ItemHeight() const {
  return std::max(kFixedItemHeight, QFontMetrics(font()).height());
}

void TKVListBox::SetColumns(int columns) {
  columns_ = std::max(columns, 0);
  setWrapping(columns_ > 0);
  // One column is as wide as the box: only columns scroll sideways.
  setHorizontalScrollBarPolicy(columns_ > 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  doItemsLayout();
}

void TKVListBox::SetMultiSelect(bool multi_select) {
  setSelectionMode(multi_select ? ExtendedSelection : SingleSelection);
}

bool TKVListBox::MultiSelect() const {
  return selectionMode() != SingleSelection;
}

void TKVListBox::AddItem(const QString& text) {
  int row = count();
  if (sorted_) {
    int low = 0;
    while (low < row) {
      const int middle = (low + row) / 2;
      if (QString::compare(item(middle)->text(), text, Qt::CaseInsensitive) <= 0) {
        low = middle + 1;
      } else {
        row = middle;
      }
    }
  }
  insertItem(row, text);
}

void TKVListBox::SetColors(text::Color color, text::Color font_color) {
  SetPaletteColors(*this, {{QPalette::Base, color}, {QPalette::Text, font_color}});
}

ListItemStyle TKVListBox::ItemStyle() const {
  ListItemStyle style;
  style.color = palette().color(QPalette::Base);
  style.font_color = palette().color(QPalette::Text);
  style.sel_color = ColorFromRgbValue(static_cast<int>(SelColor));
  style.sel_font_color = ColorFromRgbValue(static_cast<int>(SelFColor));
  style.font = font();
  style.right_to_left = layoutDirection() == Qt::RightToLeft;
  style.columns = columns_;
  style.client_width = viewport()->width();
  return style;
}

void TKVListBox::resizeEvent(QResizeEvent* event) {
  QListWidget::resizeEvent(event);
  // One column's items are as wide as the box, which a vertical bar narrows once they are laid
  // out; a list flowing down lays them out again only for a change of height.
  if (columns_ == 0 && event->size().width() != event->oldSize().width()) {
    scheduleDelayedItemsLayout();
  }
}

void TKVListBox::mousePressEvent(QMouseEvent* event) {
  QListWidget::mousePressEvent(event);
  viewport()->update();
}

void TKVListBox::mouseReleaseEvent(QMouseEvent* event) {
  QListWidget::mouseReleaseEvent(event);
  viewport()->update();
}

}  // namespace orvessa::objects
