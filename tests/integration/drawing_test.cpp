/*
 * Renders packed one-page presentations to screenshots and checks pixel colours and colour extents
 * against where shapes and list boxes should be drawn. The first test builds a page of shapes and
 * compares named pixels with hex colour strings. The ListBoxDrawing fixture renders two list boxes
 * once in SetUp. Its tests then measure, with Extent, the bounding boxes of colours inside each
 * list.
 */
#include <gtest/gtest.h>

#include <QRect>

#include "integration/player_fixture.h"

namespace orvessa::integration {
namespace {

constexpr const char* kPage = "C0C0C0";
constexpr const char* kFill = "FF0000";
constexpr const char* kLine = "0000FF";

using DrawingTest = PlayerTest;

TEST_F(DrawingTest, ShapesLandOnTheirPixels) {
  Json page = PageJson("Main", 400, 200, kPage);
  // A box 60 wide from x 10 covers columns 10 to 69, so x 69 is outline and x 70 is already page.
  page["objects"].push_back(ShapeJson("box", 1, 10, 10, 60, 40, kFill, kLine));
  page["objects"].push_back(ShapeJson("ellipse", 2, 100, 10, 100, 40, kFill, kLine));
  // A line box of 50 by 30 from (220, 10) puts its end points at (220, 10) and (269, 39).
  Json line = ShapeJson("line", 3, 220, 10, 50, 30, kFill, kLine);
  page["objects"].push_back(line);
  line["name"] = "backslash";
  line["switches"]["Reverse"] = true;
  // The second line keeps the first line's size and colours but sits at left 290, so its box spans
  // x 290 to 339; reversed, it runs from (339, 10) down to (290, 39).
  line["properties"]["left"] = 290;
  page["objects"].push_back(line);
  Json hot_spot = ShapeJson("spot", 8, 10, 100, 60, 50, kFill, kLine);
  hot_spot["switches"]["brush_style"] = 0;
  // The points are relative to the 60 by 50 box at (10, 100), making a triangle whose top edge
  // lies along y 100.
  hot_spot["properties"]["points"] = {{0, 0}, {59, 0}, {0, 49}};
  page["objects"].push_back(hot_spot);

  const QImage shot = Screenshot(Pack(ProjectJson({page})), 1);
  ASSERT_FALSE(shot.isNull()) << last_run_.err;
  struct Probe {
    const char* why;
    int x, y;
    const char* color;
  } probes[] = {
      {"rectangle: fill at its centre", 40, 30, kFill},
      {"rectangle: outline on its left column", 10, 30, kLine},
      {"rectangle: outline on its last column", 69, 30, kLine},
      {"rectangle: nothing past its width", 70, 30, kPage},
      // Shape code 2 is an ellipse filling its box, not a circle centred in it.
      {"ellipse: fill near its left end", 110, 30, kFill},
      {"ellipse: outline at its left end", 100, 30, kLine},
      {"ellipse: box corner stays empty", 101, 11, kPage},
      {"line: first end point", 220, 10, kLine},
      {"line: last end point", 269, 39, kLine},
      {"line: the other corner stays empty", 269, 10, kPage},
      {"reversed line: first end point", 339, 10, kLine},
      {"reversed line: last end point", 290, 39, kLine},
      {"reversed line: the other corner stays empty", 290, 10, kPage},
      // A polygonal hot spot keeps its pen switch but draws no outline.
      {"hot spot: no outline on its top edge", 40, 100, kPage},
      {"hot spot: no fill with a clear brush", 20, 115, kPage},
  };
  // Every probe is checked even after one fails, and the message names the probe and its
  // coordinates.
  for (const auto& p : probes) {
    EXPECT_EQ(HexColor(shot.pixel(p.x, p.y)), p.color)
        << p.why << " (" << p.x << ", " << p.y << ")";
  }
}

// The pixels of `area` whose colour is near `color`, as the smallest rectangle around them.
QRect Extent(const QImage& image, const QRect& area, QColor color, int tolerance = 90) {
  // A null QRect united with a one-pixel rect becomes that rect, so the box grows from the first
  // match; with no match it stays invalid, which callers test with isValid.
  QRect extent;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (NearColor(image.pixel(x, y), color, tolerance)) extent |= QRect(x, y, 1, 1);
    }
  }
  return extent;
}

// Two list boxes of 150 x 100 with black text on white: a left-to-right one whose second row
// is selected by a script, and a right-to-left one.
class ListBoxDrawing : public DrawingTest {
 protected:
  // kLtr and kRtl are initialised with the object, before SetUp runs, so SetUp can place both
  // boxes with them.
  void SetUp() override {
    Json page = PageJson("Main", 360, 140, kPage);
    Json plain = ListBoxJson("plain", kLtr.left(), kLtr.top(), kLtr.width(), kLtr.height(),
                             {"ab", "cd", "ef"});
    plain["switches"]["SelColor"] = "00C000";
    plain["switches"]["SelFColor"] = "FF00FF";
    page["objects"].push_back(plain);
    Json rtl = ListBoxJson("rtl", kRtl.left(), kRtl.top(), kRtl.width(), kRtl.height(), {"ab"});
    rtl["switches"]["right_to_left"] = true;
    page["objects"].push_back(rtl);
    shot = Screenshot(Pack(ProjectJson({page})), 1, {"--exec", "10(\"plain\",\"\").95(2)"});
    ASSERT_FALSE(shot.isNull()) << last_run_.err;
  }

  // QRect's right() is left + width - 1, so this box covers x 10 to 159 and y 20 to 119.
  const QRect kLtr{10, 20, 150, 100};
  const QRect kRtl{200, 20, 150, 100};
  QImage shot;
};

TEST_F(ListBoxDrawing, SelectedRowTakesTheSelectionColours) {
  // Tolerance 0 instead of the default 90 is passed to NearColor when looking for the selection
  // background.
  const QRect band = Extent(shot, kLtr, QColor("#00C000"), 0);
  ASSERT_TRUE(band.isValid()) << "no selected row drawn";
  // The second row, not the first, spans the list's width.
  EXPECT_GT(band.top(), kLtr.top() + 4);
  EXPECT_LE(band.left(), kLtr.left() + 1);
  EXPECT_GE(band.right(), kLtr.right() - 1);
  // The pixel at (157, 23), inside the first row, must stay white, so the first row is not
  // selected.
  EXPECT_EQ(HexColor(shot.pixel(kLtr.right() - 2, kLtr.top() + 3)), "FFFFFF");
  EXPECT_TRUE(Extent(shot, band, QColor("#FF00FF")).isValid()) << "no SelFColor text";
  EXPECT_FALSE(Extent(shot, band, Qt::black).isValid()) << "the normal font colour leaked";
}

TEST_F(ListBoxDrawing, TextStartsNearTheLeftOrEndsNearTheRight) {
  // Cutting 60 rows off the bottom keeps y 20 to 59 of the left list.
  const QRect ltr_text = Extent(shot, kLtr.adjusted(0, 0, 0, -60), Qt::black);
  ASSERT_TRUE(ltr_text.isValid());
  // The text must begin 3 to 9 pixels inside the box, at x 13 to 19.
  EXPECT_GE(ltr_text.left() - kLtr.left(), 3);
  EXPECT_LE(ltr_text.left() - kLtr.left(), 9);

  const QRect rtl_text = Extent(shot, kRtl, Qt::black);
  ASSERT_TRUE(rtl_text.isValid());
  // Right-aligned five pixels short of the client width.
  EXPECT_GE(kRtl.right() - rtl_text.right(), 4);
  EXPECT_LE(kRtl.right() - rtl_text.right(), 12);
  // The centre x is (200 + 349) / 2 = 274, so all the text lies in the right half.
  EXPECT_GT(rtl_text.left(), kRtl.center().x());
}

}  // namespace
}  // namespace orvessa::integration
