/*
 * Builds a colour-keyed window's region from a one-bit mask of the page image's key-coloured
 * pixels.
 */
#include "app/color_key_shape.h"

#include <QBitmap>

namespace orvessa::app {

QRegion KeyedRegion(const QImage& page, QColor key) {
  const QImage opaque = page.convertToFormat(QImage::Format_RGB32);
  return QRegion(QBitmap::fromImage(opaque.createMaskFromColor(key.rgb(), Qt::MaskInColor)));
}

}  // namespace orvessa::app
