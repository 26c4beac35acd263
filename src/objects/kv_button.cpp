/*
 * Paints the push button through the style as QPushButton does, except that when ShowFocusRect is
 * off the focus state is cleared, so no focus frame is drawn while the button keeps focus.
 */
#include "objects/kv_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace orvessa::objects {

void TKVButton::paintEvent(QPaintEvent* /*event*/) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  if (!ShowFocusRect) option.state &= ~QStyle::State_HasFocus;
  painter.drawControl(QStyle::CE_PushButton, option);
}

}  // namespace orvessa::objects
