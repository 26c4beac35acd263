#include "objects/animated_cursor.h"

#include <gtest/gtest.h>

namespace orvessa::objects {
namespace {

// Applying to widgets needs a widget application, which this suite does not have; these cover
// how the frames become cursors.
TEST(AnimatedCursorTest, FramesBecomeCursorsWithTheHotspot) {
  QImage red(32, 32, QImage::Format_ARGB32), blue(32, 32, QImage::Format_ARGB32);
  red.fill(Qt::red);
  blue.fill(Qt::blue);
  const AnimatedCursor cursor(CursorShape{{red, blue}, {100, 100}, {4, 6}});
  EXPECT_EQ(cursor.CurrentCursor().shape(), Qt::BitmapCursor);
  EXPECT_EQ(cursor.CurrentCursor().hotSpot(), QPoint(4, 6));
  EXPECT_EQ(cursor.CurrentCursor().pixmap().toImage().pixel(0, 0), qRgb(255, 0, 0));
}

TEST(AnimatedCursorTest, ShapeWithoutFramesGivesTheArrow) {
  const AnimatedCursor cursor(CursorShape{});
  EXPECT_EQ(cursor.CurrentCursor().shape(), Qt::ArrowCursor);
}

}  // namespace
}  // namespace orvessa::objects
