#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

namespace orvessa::objects {

// What an owner-drawn list box item needs from its list box.
struct ListItemStyle {
  QColor color;  // the list box's colour
  QColor font_color;
  QColor sel_color;       // `SelColor`
  QColor sel_font_color;  // `SelFColor`
  QFont font;
  bool right_to_left = false;
  int columns = 0;
  int client_width = 0;
};

// A multiple-selection list box shows the current item selected while the left button is
// held, before the click has selected it.
bool ListItemPaintsSelected(bool selected, bool multiple_selection, bool is_current,
                            bool left_button_down);

// Top-left corner of the item text. Right-to-left text is right-aligned in the client width,
// or in the width of one column.
QPoint ListItemTextOrigin(const ListItemStyle& style, const QRect& item_rect, QSize text_size);

// Fills the item one pixel beyond its rectangle, draws its text and, when focused, the
// dotted focus rectangle on the item rectangle itself.
void PaintListItem(QPainter& painter, const ListItemStyle& style, const QRect& item_rect,
                   const QString& text, bool selected_state, bool focused);

}  // namespace orvessa::objects
