#pragma once

#include <QRect>
#include <QSize>

class QImage;
class QPainter;

namespace orvessa::objects {

// The stored values of the page's background drawing.
enum class BackgroundDrawStyle {
  Normal = 0,
  Centered = 1,
  Tiled = 2,
  Stretched = 3,
  Proportional = 4,
  ProportionalCentered = 5,
};

// Where the picture is drawn on the page; for tiling, the first tile. The proportional styles
// scale the picture up or down to fit the page, keeping its aspect ratio. An unknown style
// draws like Normal.
QRect BackgroundTargetRect(QSize picture, const QRect& page, int draw_style);

// Draws the picture on the page, clipped to it; smooth picks a filtered rather than a blocky
// scaling.
void PaintBackground(QPainter& painter, const QImage& picture, const QRect& page, int draw_style,
                     bool smooth);

}  // namespace orvessa::objects
