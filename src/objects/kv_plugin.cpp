/*
 * Paints the pane's last picture at its top left, or nothing while there is none.
 */
#include "objects/kv_plugin.h"

#include <QPainter>

namespace orvessa::objects {

void TKVMPlugin::paintEvent(QPaintEvent*) {
  if (Picture.isNull()) return;
  QPainter painter(this);
  painter.drawImage(0, 0, Picture);
}

}  // namespace orvessa::objects
