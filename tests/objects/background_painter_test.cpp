/*
 * Checks where BackgroundTargetRect places a picture for each draw style on a 400 by 300 page at
 * (10, 20). It also checks that PaintBackground's tiling and stretching land on exact canvas
 * pixels and paint nothing outside the page.
 */
#include "objects/background_painter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace orvessa::objects {
namespace {

TEST(BackgroundTargetRect, DrawStyles) {
  // Worked cases: style 1 centres 100x50 at 10 + (400 - 100) / 2 = 160 and 20 + (300 - 50) / 2 =
  // 145; style 4 scales it by 400 / 100 = 4 to 400x200, and style 5 centres that at 20 + 100 / 2 =
  // 70.
  const QRect page(10, 20, 400, 300);
  struct Case {
    QSize picture;
    int style;
    QRect target;
  } cases[] = {
      {{100, 50}, 0, {10, 20, 100, 50}},
      {{100, 50}, 1, {160, 145, 100, 50}},
      {{100, 50}, 2, {10, 20, 100, 50}},  // the first tile
      {{100, 50}, 3, page},
      // Wide pictures fill the width, tall ones the height; small ones grow.
      {{100, 50}, 4, {10, 20, 400, 200}},
      {{100, 50}, 5, {10, 70, 400, 200}},
      {{50, 100}, 4, {10, 20, 150, 300}},
      {{50, 100}, 5, {135, 20, 150, 300}},
      {{800, 600}, 5, {10, 20, 400, 300}},
      // Larger than the page: centred, overhanging on all sides.
      {{500, 400}, 1, {-40, -30, 500, 400}},
      {{100, 50}, 9, {10, 20, 100, 50}},
      {{0, 0}, 3, QRect()},
  };
  // The tall 50x100 picture scales by 3 to 150x300 at x = 10 + 250 / 2 = 135. An 800x600 picture
  // shrinks to 400x300, and 500x400 centred gives 10 - 50 = -40 and 20 - 50 = -30. Style 9 places
  // the picture as style 0 does, and an empty picture gives an empty rect.
  for (const auto& c : cases) {
    EXPECT_EQ(BackgroundTargetRect(c.picture, page, c.style), c.target)
        << "style " << c.style << " picture " << c.picture.width() << "x" << c.picture.height();
  }
}

TEST(PaintBackground, TilesFromThePageCornerAndStaysOnThePage) {
  QImage picture(2, 2, QImage::Format_RGB32);
  picture.setPixel(0, 0, qRgb(255, 0, 0));
  picture.setPixel(1, 0, qRgb(0, 255, 0));
  picture.setPixel(0, 1, qRgb(0, 0, 255));
  picture.setPixel(1, 1, qRgb(255, 255, 0));
  QImage canvas(8, 6, QImage::Format_RGB32);
  canvas.fill(Qt::white);
  QPainter painter(&canvas);
  // Tiles start at the page corner (1, 1): (3, 1) begins the second tile, so it is red. (4, 2) is
  // tile pixel (1, 1), yellow. (6, 1) and (1, 4) lie just outside the page, so they stay white.
  PaintBackground(painter, picture, QRect(1, 1, 5, 3), 2, false);
  painter.end();
  EXPECT_EQ(canvas.pixel(1, 1), qRgb(255, 0, 0));
  EXPECT_EQ(canvas.pixel(3, 1), qRgb(255, 0, 0));
  EXPECT_EQ(canvas.pixel(4, 2), qRgb(255, 255, 0));
  EXPECT_EQ(canvas.pixel(5, 3), qRgb(255, 0, 0));
  EXPECT_EQ(canvas.pixel(6, 1), qRgb(255, 255, 255));
  EXPECT_EQ(canvas.pixel(1, 4), qRgb(255, 255, 255));
  EXPECT_EQ(canvas.pixel(0, 0), qRgb(255, 255, 255));
}

TEST(PaintBackground, StretchFillsThePage) {
  QImage picture(1, 1, QImage::Format_RGB32);
  picture.fill(qRgb(0, 0, 255));
  QImage canvas(6, 6, QImage::Format_RGB32);
  canvas.fill(Qt::white);
  QPainter painter(&canvas);
  // The page spans pixels 1 to 4, so (4, 4) is painted and (5, 5) stays white.
  PaintBackground(painter, picture, QRect(1, 1, 4, 4), 3, true);
  painter.end();
  EXPECT_EQ(canvas.pixel(1, 1), qRgb(0, 0, 255));
  EXPECT_EQ(canvas.pixel(4, 4), qRgb(0, 0, 255));
  EXPECT_EQ(canvas.pixel(5, 5), qRgb(255, 255, 255));
}

}  // namespace
}  // namespace orvessa::objects
