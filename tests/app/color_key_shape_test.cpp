#include "app/color_key_shape.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace orvessa::app {
namespace {

// 40 × 20: green with a red square at 10..19, 5..14.
QImage GreenWithRedSquare(QImage::Format format) {
  QImage page(40, 20, format);
  page.fill(QColor(0, 255, 0));
  QPainter(&page).fillRect(10, 5, 10, 10, QColor(255, 0, 0));
  return page;
}

// Regions of the same pixels may be cut into different rectangles.
bool SameArea(const QRegion& a, const QRegion& b) {
  return a.xored(b).isEmpty();
}

TEST(ColorKeyShapeTest, KeepsExactlyWhatIsNotInTheKeyColour) {
  for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
    const QImage page = GreenWithRedSquare(format);
    EXPECT_TRUE(SameArea(KeyedRegion(page, QColor(0, 255, 0)), QRegion(10, 5, 10, 10)));
    EXPECT_TRUE(SameArea(KeyedRegion(page, QColor(255, 0, 0)),
                         QRegion(page.rect()) - QRegion(10, 5, 10, 10)));
    // A colour one step off the key is kept.
    EXPECT_TRUE(SameArea(KeyedRegion(page, QColor(0, 254, 0)), QRegion(page.rect())));
  }
}

TEST(ColorKeyShapeTest, APageAllInTheKeyColourKeepsNothing) {
  QImage page(8, 8, QImage::Format_RGB32);
  page.fill(QColor(1, 2, 3));
  EXPECT_TRUE(KeyedRegion(page, QColor(1, 2, 3)).isEmpty());
}

}  // namespace
}  // namespace orvessa::app
