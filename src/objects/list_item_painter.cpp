/*
 * Draws owner-drawn list box items. Each item's rectangle is filled one pixel beyond its edges.
 * Its text is placed at a fixed offset from the left, or from the right for right-to-left. The
 * focused item gets a dotted, inverted focus rectangle over its own rectangle.
 */
#include "objects/list_item_painter.h"

#include <QFontMetrics>
#include <QPainter>
#include <vector>

namespace orvessa::objects {
namespace {

// The legacy focus rectangle inverts every other pixel of the rectangle's edge.
void DrawFocusRect(QPainter& painter, const QRect& rect) {
  if (rect.isEmpty()) return;
  std::vector<QPoint> dots;
  dots.reserve(2 * static_cast<std::size_t>(rect.width() + rect.height()));
  auto add = [&dots](int x, int y) {
    // The parity of x + y keeps every dot on one checkerboard, so the pattern lines up where edges
    // meet; a 3x3 rectangle at (0,0) gets only its four corners.
    if ((x + y) % 2 == 0) dots.emplace_back(x, y);
  };
  for (int x = rect.left(); x <= rect.right(); ++x) {
    add(x, rect.top());
    // These checks keep a one-pixel-high or one-pixel-wide rectangle from adding the same point
    // twice, which the inverting draw would turn back.
    if (rect.bottom() != rect.top()) add(x, rect.bottom());
  }
  for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
    add(rect.left(), y);
    if (rect.right() != rect.left()) add(rect.right(), y);
  }
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(Qt::black, 1));
  // Inverting the destination keeps the dots visible on any background, and drawing them a second
  // time erases them.
  painter.setCompositionMode(QPainter::RasterOp_NotDestination);
  painter.drawPoints(dots.data(), static_cast<int>(dots.size()));
  painter.restore();
}

}  // namespace

bool ListItemPaintsSelected(bool selected, bool multiple_selection, bool is_current,
                            bool left_button_down) {
  return selected || (multiple_selection && is_current && left_button_down);
}

QPoint ListItemTextOrigin(const ListItemStyle& style, const QRect& item_rect, QSize text_size) {
  // The fill rectangle starts one pixel left of the item; the offsets count from there.
  int left = item_rect.left() - 1;
  if (!style.right_to_left) {
    left += 5;
  } else {
    // Client width 200 in 2 columns, text 60 wide, item left 100: left = 99 + 100 - 60 - 5 = 134.
    const int width = style.columns > 0 ? style.client_width / style.columns : style.client_width;
    left += width - text_size.width() - 5;
  }
  // Centres the text vertically: a 16-pixel item at top 32 with 13-pixel text gives 32 + 8 - 6 - 1
  // = 33.
  const int top = item_rect.top() + item_rect.height() / 2 - text_size.height() / 2 - 1;
  return QPoint(left, top);
}

void PaintListItem(QPainter& painter, const ListItemStyle& style, const QRect& item_rect,
                   const QString& text, bool selected_state, bool focused) {
  const QRect fill = item_rect.adjusted(-1, -1, 1, 1);
  painter.fillRect(fill, selected_state ? style.sel_color : style.color);

  const QFontMetrics metrics(style.font);
  const QSize text_size(metrics.horizontalAdvance(text), metrics.height());
  QRect text_rect = fill;
  text_rect.setTopLeft(ListItemTextOrigin(style, item_rect, text_size));
  // The rectangle is invalid when the text origin falls right of or below the fill's bottom-right
  // corner, and then no text is drawn.
  if (text_rect.isValid()) {
    painter.save();
    painter.setFont(style.font);
    painter.setPen(selected_state ? style.sel_font_color : style.font_color);
    // Right-to-left changes the reading order only; the text still starts at the left edge.
    painter.setLayoutDirection(style.right_to_left ? Qt::RightToLeft : Qt::LeftToRight);
    painter.drawText(text_rect, Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop, text);
    painter.restore();
  }

  if (focused) DrawFocusRect(painter, item_rect);
}

}  // namespace orvessa::objects
