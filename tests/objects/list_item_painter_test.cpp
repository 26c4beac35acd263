/*
 * Tests the list-item helpers: a predicate that decides when an item paints as selected, a
 * function that places the item's text, and PaintListItem drawing into a QImage. The painting
 * fixture fills a 220x40 canvas with a colour used nowhere else. It gives the normal and selected
 * states their own fill and text colours, so each colour found on the canvas tells which state and
 * which part drew it. ColumnsOf scans the item's rows for one colour, and the tests read where the
 * fill and text landed from the columns it returns. Paint calls draw over the same canvas, so a
 * later check also sees what an earlier paint left behind.
 */
#include "objects/list_item_painter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace orvessa::objects {
namespace {

// Only two rows expect true: a plainly selected item, and a current item in a multiple-selection
// list while the button is held. Taking away any one of those last three flags gives false.
TEST(ListItemPaintsSelected, CurrentItemOfMultipleSelectionWhileTheButtonIsHeld) {
  struct Case {
    bool selected, multiple, current, button, expected;
  } cases[] = {
      {true, false, false, false, true},
      {false, true, true, true, true},  // before the click has selected it
      {false, false, true, true, false},
      {false, true, true, false, false},
      {false, true, false, true, false},
  };
  for (const auto& c : cases) {
    // Streamed bools print as 0 or 1, so a failing row shows up as a four-digit pattern.
    EXPECT_EQ(ListItemPaintsSelected(c.selected, c.multiple, c.current, c.button), c.expected)
        << c.selected << c.multiple << c.current << c.button;
  }
}

TEST(ListItemTextOrigin, HorizontalAndVerticalPlace) {
  const QRect item(10, 20, 180, 17);
  const QSize text(50, 13);
  // The text is centred vertically and lifted one pixel: 20 + 8 - 6 - 1 = 21, with integer halves
  // 17 / 2 = 8 and 13 / 2 = 6.
  const int top = 20 + 17 / 2 - 13 / 2 - 1;
  struct Case {
    bool right_to_left;
    int columns;
    // Right to left, the origin is 9 + column width - 50 - 5. With two columns that is 9 + 100 -
    // 55 = 54, an offset of 44 from x 10. With three it is 9 + 66 - 55 = 20, an offset of 10.
    int x_offset;
  } cases[] = {
      {false, 0, 4},  {false, 3, 4},
      {true, 0, 144},  // 200 - 50 - 5, counted from one pixel left of the item
      {true, 2, 44},   // one column of 100
      {true, 3, 10},   // 200 div 3 = 66
  };
  for (const auto& c : cases) {
    // A fresh style for each case, so only the three fields set below differ from the defaults.
    ListItemStyle style;
    style.right_to_left = c.right_to_left;
    style.columns = c.columns;
    style.client_width = 200;
    EXPECT_EQ(ListItemTextOrigin(style, item, text), QPoint(10 + c.x_offset, top))
        << c.right_to_left << " columns " << c.columns;
  }
}

class ListItemPainting : public testing::Test {
 protected:
  // RGB32 pixels always come back with alpha FF, so pixel() compares directly with the opaque
  // constants below.
  ListItemPainting() : canvas(220, 40, QImage::Format_RGB32) {
    canvas.fill(kOutside);
    style.color = QColor(kNormalFill);
    style.font_color = QColor(kNormalText);
    style.sel_color = QColor(kSelectedFill);
    style.sel_font_color = QColor(kSelectedText);
    // The width of kItem, so the right-to-left origin in the reading-order test is counted over
    // 200 pixels.
    style.client_width = 200;
  }

  void Paint(bool selected, bool focused) {
    QPainter painter(&canvas);
    PaintListItem(painter, style, kItem, "MMMM", selected, focused);
  }

  // Columns holding the given colour anywhere in the item.
  std::pair<int, int> ColumnsOf(QRgb color) const {
    // A colour that is not found leaves {canvas width, -1}, and the tests treat second == -1 as
    // "absent".
    int first = canvas.width(), last = -1;
    for (int y = kItem.top(); y <= kItem.bottom(); ++y) {
      for (int x = 0; x < canvas.width(); ++x) {
        if (canvas.pixel(x, y) == color) {
          first = std::min(first, x);
          last = std::max(last, x);
        }
      }
    }
    return {first, last};
  }

  static constexpr QRgb kOutside = 0xFF123456;
  static constexpr QRgb kNormalFill = 0xFFFFFFFF;
  static constexpr QRgb kNormalText = 0xFF000000;
  static constexpr QRgb kSelectedFill = 0xFF0000FF;
  static constexpr QRgb kSelectedText = 0xFFFFFF00;
  // Covers x 10..209 and y 10..29; ColumnsOf scans only these rows but every column.
  static inline const QRect kItem{10, 10, 200, 20};

  ListItemStyle style;
  QImage canvas;
};

TEST_F(ListItemPainting, FillGrowsOnePixelAroundTheItem) {
  Paint(true, false);
  // The fill reaches (9, 9) and (210, 30), one pixel beyond each edge, while the pixels two pixels
  // out at (8, 20), (211, 20) and (20, 31) keep the outside colour: the fill grows by exactly one
  // pixel.
  EXPECT_EQ(canvas.pixel(9, 9), kSelectedFill);
  EXPECT_EQ(canvas.pixel(210, 30), kSelectedFill);
  EXPECT_EQ(canvas.pixel(8, 20), kOutside);
  EXPECT_EQ(canvas.pixel(211, 20), kOutside);
  EXPECT_EQ(canvas.pixel(20, 31), kOutside);
  EXPECT_LT(ColumnsOf(kSelectedText).first, ColumnsOf(kSelectedText).second);

  // Painting unselected over the same canvas covers the whole grown rectangle, so no selected-text
  // pixel may survive in the item's rows.
  Paint(false, false);
  EXPECT_EQ(canvas.pixel(9, 9), kNormalFill);
  EXPECT_EQ(ColumnsOf(kSelectedText).second, -1);
  EXPECT_GE(ColumnsOf(kNormalText).second, 0);
}

TEST_F(ListItemPainting, TextSitsLeftOrRightByReadingOrder) {
  // Measured with the style's own font, so the bounds below match the painted text's advance.
  const int text_width = QFontMetrics(style.font).horizontalAdvance("MMMM");
  Paint(false, false);
  auto [first, last] = ColumnsOf(kNormalText);
  EXPECT_GE(first, kItem.left() + 4);
  EXPECT_LT(last, kItem.left() + 4 + text_width);

  style.right_to_left = true;
  Paint(false, false);
  std::tie(first, last) = ColumnsOf(kNormalText);
  // Right to left, the text starts 5 pixels before the right end of the 200-pixel client width,
  // counted from one pixel left of the item: 204 - text_width.
  const int origin = kItem.left() - 1 + 200 - text_width - 5;
  EXPECT_GE(first, origin);
  EXPECT_LT(last, origin + text_width);
}

TEST_F(ListItemPainting, FocusRectangleInvertsEveryOtherEdgePixel) {
  Paint(false, true);
  // The frame inverts only pixels on the item's border where x + y is even: (10, 10) sums to 20
  // and (209, 29) to 238, while (11, 10) and (209, 28) are odd and keep the white fill.
  EXPECT_EQ(canvas.pixel(10, 10), 0xFF000000);  // (x + y) even: inverted
  EXPECT_EQ(canvas.pixel(11, 10), kNormalFill);
  EXPECT_EQ(canvas.pixel(209, 29), 0xFF000000);
  EXPECT_EQ(canvas.pixel(209, 28), kNormalFill);
  EXPECT_EQ(canvas.pixel(9, 9), kNormalFill);  // the grown fill is not framed
}

}  // namespace
}  // namespace orvessa::objects
