#pragma once

#include <QListWidget>

#include "objects/list_item_painter.h"
#include "objects/page_object.h"
#include "objects/stacking.h"
#include "text/code_tables.h"
#include "text/colors.h"

namespace orvessa::objects {

// A list box whose items the player draws at a fixed height, with the author's selection
// colours and right-to-left alignment.
class TKVListBox : public QListWidget, public WindowedControl, public PageObject {
 public:
  explicit TKVListBox(QWidget* parent = nullptr);
  ObjectKind Kind() const override { return ObjectKind::kListBox; }

  // 13 pixels, or the font's height when that is taller, so that no text is cut off.
  int ItemHeight() const;

  // Items flow down and then into the next of `columns` equal columns; 0 is one column.
  void SetColumns(int columns);
  int Columns() const { return columns_; }
  void SetMultiSelect(bool multi_select);
  bool MultiSelect() const;
  void SetSorted(bool sorted) { sorted_ = sorted; }
  bool Sorted() const { return sorted_; }
  // A sorted list box puts the item in place, comparing without regard to case.
  void AddItem(const QString& text);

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
  // A held left button changes how the current item of a multiple-selection list is drawn.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  int columns_ = 0;
  bool sorted_ = false;
};

}  // namespace orvessa::objects
