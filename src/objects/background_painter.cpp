/*
 * Computes where a background picture lands on a page for each draw style and paints it there,
 * clipped to the page. Tiled drawing repeats the unscaled picture from the page's top-left corner,
 * using the target size as its step.
 */
#include "objects/background_painter.h"

#include <QImage>
#include <QPainter>
#include <cstdint>

namespace orvessa::objects {
namespace {

QSize FitKeepingAspect(QSize picture, QSize page) {
  const std::int64_t pw = picture.width();
  const std::int64_t ph = picture.height();
  // Compares aspect ratios by cross-multiplying in 64 bits. A 400x200 picture on a 300x300 page is
  // wider, since 400*300 > 200*300, so it gets width 300 and height 200*300/400 = 150.
  if (pw * page.height() > ph * page.width()) {
    return QSize(page.width(), static_cast<int>(ph * page.width() / pw));
  }
  return QSize(static_cast<int>(pw * page.height() / ph), page.height());
}

QRect CenteredIn(QSize size, const QRect& page) {
  return QRect(page.left() + (page.width() - size.width()) / 2,
               page.top() + (page.height() - size.height()) / 2, size.width(), size.height());
}

}  // namespace

QRect BackgroundTargetRect(QSize picture, const QRect& page, int draw_style) {
  // An empty picture makes PaintBackground draw nothing and keeps FitKeepingAspect from dividing
  // by zero.
  if (picture.isEmpty()) return QRect();
  switch (static_cast<BackgroundDrawStyle>(draw_style)) {
    case BackgroundDrawStyle::Centered:
      return CenteredIn(picture, page);
    case BackgroundDrawStyle::Stretched:
      return page;
    case BackgroundDrawStyle::Proportional:
      return QRect(page.topLeft(), FitKeepingAspect(picture, page.size()));
    case BackgroundDrawStyle::ProportionalCentered:
      return CenteredIn(FitKeepingAspect(picture, page.size()), page);
    default:
      // Tiled also lands here, so its target has the picture's own size.
      return QRect(page.topLeft(), picture);
  }
}

void PaintBackground(QPainter& painter, const QImage& picture, const QRect& page, int draw_style,
                     bool smooth) {
  const QRect target = BackgroundTargetRect(picture.size(), page, draw_style);
  if (target.isEmpty() || page.isEmpty()) return;
  painter.save();
  // Intersecting keeps any clip the caller has already set.
  painter.setClipRect(page, Qt::IntersectClip);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
  if (static_cast<BackgroundDrawStyle>(draw_style) == BackgroundDrawStyle::Tiled) {
    // The last tiles in each row and column may overhang the page, and the clip cuts them off.
    for (int y = page.top(); y <= page.bottom(); y += target.height()) {
      for (int x = page.left(); x <= page.right(); x += target.width()) {
        painter.drawImage(x, y, picture);
      }
    }
  } else {
    painter.drawImage(target, picture);
  }
  painter.restore();
}

}  // namespace orvessa::objects
