/*
 * Checks the shape painter's geometry helpers and, through PaintShape, the pixels it draws for
 * each shape type and pen or brush style. The ShapePainting fixture holds one ShapeStyle that each
 * test adjusts before calling Paint. Paint repaints a fresh canvas every time, so a test can paint
 * several times and read canvas after each call. Colours in ShapeStyle keep red in the low byte:
 * brush_color 0x0000FF is expected to paint kRed.
 */
#include "objects/shape_painter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace orvessa::objects {
namespace {

using text::BrushStyle;
using text::PenStyle;

// These are full-alpha ARGB values, matching what pixel() returns from a Format_RGB32 canvas.
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kRed = 0xFFFF0000;

// Black pen on a red fill, painted on a white canvas two pixels larger than the shape so
// that anything drawn past its right or bottom edge shows.
class ShapePainting : public testing::Test {
 protected:
  ShapePainting() {
    style.pen_color = 0x000000;
    style.brush_color = 0x0000FF;
  }

  // The QPainter ends when Paint returns, so the canvas is complete before a test reads it.
  const QImage& Paint(QSize size, QRgb background = kWhite) {
    canvas = QImage(size + QSize(2, 2), QImage::Format_RGB32);
    canvas.fill(background);
    QPainter painter(&canvas);
    PaintShape(painter, style, size);
    return canvas;
  }

  ShapeStyle style;
  QImage canvas;
};

// Worked cases: pen 3 moves the rectangle in by 3 / 2 = 1 on each side, so 100 × 40 becomes 98 ×
// 38 at (1, 1). A circle in 100 × 40 takes the 40 side and starts at (100 − 40) / 2 = 30. A square
// in 40 × 100 with pen 2 starts at y 30 + 1 = 31. In 41 × 40, integer halving of the one spare
// pixel leaves the round square at x 0.
TEST(ShapeFrame, Geometry) {
  struct Case {
    TShapeType shape;
    int pen_width;
    QSize size;
    QRect frame;
  } cases[] = {
      // Pen 0 and 1 both span the whole control.
      {TShapeType::stRectangle, 0, {100, 40}, {0, 0, 100, 40}},
      {TShapeType::stRectangle, 1, {100, 40}, {0, 0, 100, 40}},
      // Wider pens move the path inwards by half their width.
      {TShapeType::stRectangle, 3, {100, 40}, {1, 1, 98, 38}},
      {TShapeType::stEllipse, 4, {100, 40}, {2, 2, 97, 37}},
      // Square figures are centred on the longer side.
      {TShapeType::stCircle, 1, {100, 40}, {30, 0, 40, 40}},
      {TShapeType::stSquare, 2, {40, 100}, {1, 31, 39, 39}},
      {TShapeType::stRoundSquare, 1, {41, 40}, {0, 0, 40, 40}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShapeFrame(c.shape, c.pen_width, c.size), c.frame)
        << static_cast<int>(c.shape) << " pen " << c.pen_width;
  }
}

// A Bézier path needs one start point plus three per segment. Five points are one whole segment
// and one stray, so the last point is repeated twice to make seven; four already fit and stay as
// they are.
TEST(PaddedBezierPoints, RepeatsTheLastPointUntilSegmentsAreWhole) {
  const std::vector<QPoint> five = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}};
  const std::vector<QPoint> seven = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {4, 4}, {4, 4}};
  EXPECT_EQ(PaddedBezierPoints(five), seven);
  const std::vector<QPoint> four(five.begin(), five.begin() + 4);
  EXPECT_EQ(PaddedBezierPoints(four), four);
  EXPECT_TRUE(PaddedBezierPoints({}).empty());
}

// The outline lies on columns 0–9 and rows 0–5 of the 10 × 6 control, so column 10 and row 6 of
// the larger canvas stay white.
TEST_F(ShapePainting, RectangleOutlineLeavesOutTheRightAndBottomEdge) {
  Paint({10, 6});
  EXPECT_EQ(canvas.pixel(0, 0), kBlack);
  EXPECT_EQ(canvas.pixel(9, 0), kBlack);
  EXPECT_EQ(canvas.pixel(9, 5), kBlack);
  EXPECT_EQ(canvas.pixel(0, 5), kBlack);
  EXPECT_EQ(canvas.pixel(1, 1), kRed);
  EXPECT_EQ(canvas.pixel(8, 4), kRed);
  EXPECT_EQ(canvas.pixel(10, 3), kWhite);
  EXPECT_EQ(canvas.pixel(5, 6), kWhite);
}

// With no outline the fill covers only columns 0–8 and rows 0–4.
TEST_F(ShapePainting, ClearPenFillStopsOnePixelShort) {
  style.pen_style = PenStyle::Clear;
  Paint({10, 6});
  EXPECT_EQ(canvas.pixel(0, 0), kRed);
  EXPECT_EQ(canvas.pixel(8, 4), kRed);
  EXPECT_EQ(canvas.pixel(9, 2), kWhite);
  EXPECT_EQ(canvas.pixel(4, 5), kWhite);
}

// Pen 3 puts the path at x 1 and x 10, so the stroke covers columns 0–2 and 9–11 and the fill
// starts at column 3.
TEST_F(ShapePainting, WidePenStaysInsideTheControl) {
  style.pen_width = 3;
  Paint({12, 8});
  for (int x : {0, 2, 9, 11}) EXPECT_EQ(canvas.pixel(x, 4), kBlack) << x;
  EXPECT_EQ(canvas.pixel(3, 4), kRed);
  EXPECT_EQ(canvas.pixel(12, 4), kWhite);
  EXPECT_EQ(canvas.pixel(6, 8), kWhite);
}

// The circle's frame is (30, 0, 40 × 40), as in ShapeFrame's case, so columns 30 and 69 carry its
// left and right outline.
TEST_F(ShapePainting, CircleIsCentredOnTheLongerSide) {
  style.shape = TShapeType::stCircle;
  Paint({100, 40});
  EXPECT_EQ(canvas.pixel(29, 20), kWhite);
  EXPECT_EQ(canvas.pixel(30, 20), kBlack);
  EXPECT_EQ(canvas.pixel(69, 20), kBlack);
  EXPECT_EQ(canvas.pixel(70, 20), kWhite);
  EXPECT_EQ(canvas.pixel(50, 0), kBlack);
  EXPECT_EQ(canvas.pixel(50, 39), kBlack);
  EXPECT_EQ(canvas.pixel(50, 20), kRed);
  EXPECT_EQ(canvas.pixel(31, 1), kWhite);  // outside the curve, inside the frame
}

// A 40 × 40 round rectangle leaves its corners to the background while the middle of each side is
// outline.
TEST_F(ShapePainting, RoundRectangleCutsItsCorners) {
  style.shape = TShapeType::stRoundRect;
  Paint({40, 40});
  EXPECT_EQ(canvas.pixel(0, 0), kWhite);
  EXPECT_EQ(canvas.pixel(20, 0), kBlack);
  EXPECT_EQ(canvas.pixel(0, 20), kBlack);
  EXPECT_EQ(canvas.pixel(39, 39), kWhite);
}

// A 1-pixel-wide control makes the line vertical through every row. In 10 × 10 it runs from the
// top-left corner, and reverse swaps it to run from top-right to bottom-left.
TEST_F(ShapePainting, LineRunsCornerToCorner) {
  style.shape = TShapeType::stLine;
  Paint({1, 12});
  for (int y = 0; y < 12; ++y) EXPECT_EQ(canvas.pixel(0, y), kBlack) << y;
  EXPECT_EQ(canvas.pixel(1, 5), kWhite);

  Paint({10, 10});
  EXPECT_EQ(canvas.pixel(0, 0), kBlack);
  EXPECT_EQ(canvas.pixel(5, 5), kBlack);
  EXPECT_EQ(canvas.pixel(9, 0), kWhite);

  style.reverse = true;
  Paint({10, 10});
  EXPECT_EQ(canvas.pixel(9, 0), kBlack);
  EXPECT_EQ(canvas.pixel(0, 9), kBlack);
  EXPECT_EQ(canvas.pixel(0, 0), kWhite);
}

// With points empty, each of these types must leave the whole 22 × 22 canvas white, compared image
// to image.
TEST_F(ShapePainting, PointTypesDrawNothingWithoutPoints) {
  for (auto shape : {TShapeType::stPolygon, TShapeType::stPolyline, TShapeType::stPolyBezier,
                     TShapeType::stPolyHotSpot}) {
    style.shape = shape;
    Paint({20, 20});
    EXPECT_EQ(canvas, [] {
      QImage white(22, 22, QImage::Format_RGB32);
      white.fill(kWhite);
      return white;
    }()) << static_cast<int>(shape);
  }
}

// The same four corner points are filled and closed as a polygon, but only stroked and left open
// as a polyline.
TEST_F(ShapePainting, PolygonIsFilledPolylineIsNot) {
  style.points = {{0, 0}, {19, 0}, {19, 19}, {0, 19}};
  style.shape = TShapeType::stPolygon;
  Paint({20, 20});
  EXPECT_EQ(canvas.pixel(10, 10), kRed);
  EXPECT_EQ(canvas.pixel(19, 10), kBlack);

  style.shape = TShapeType::stPolyline;
  Paint({20, 20});
  EXPECT_EQ(canvas.pixel(10, 10), kWhite);
  EXPECT_EQ(canvas.pixel(19, 10), kBlack);
  EXPECT_EQ(canvas.pixel(0, 10), kWhite);  // not closed
}

// The five points are padded to seven, so the curve's second segment ends on (19, 19).
TEST_F(ShapePainting, BezierPassesThroughItsEnds) {
  style.shape = TShapeType::stPolyBezier;
  style.points = {{0, 10}, {5, 0}, {15, 20}, {19, 10}, {19, 19}};
  Paint({20, 20});
  EXPECT_EQ(canvas.pixel(0, 10), kBlack);
  EXPECT_EQ(canvas.pixel(19, 19), kBlack);  // end of the padded second segment
  EXPECT_EQ(canvas.pixel(2, 2), kWhite);    // never filled
}

// PaintShape rewrites the style itself for this type, as the checks on style show; on the black
// background its Not pen mode shows the outline as white.
TEST_F(ShapePainting, PolyHotSpotBecomesADashedInvertingOutline) {
  style.shape = TShapeType::stPolyHotSpot;
  style.points = {{0, 0}, {39, 0}, {39, 39}, {0, 39}};
  Paint({40, 40}, kBlack);
  EXPECT_EQ(style.brush_style, BrushStyle::Clear);
  EXPECT_EQ(style.pen_mode, PenMode::Not);
  EXPECT_EQ(style.pen_style, PenStyle::Dash);
  EXPECT_EQ(canvas.pixel(1, 0), kWhite);    // inverted, whatever the pen colour
  EXPECT_EQ(canvas.pixel(20, 0), kBlack);   // a dash gap
  EXPECT_EQ(canvas.pixel(20, 20), kBlack);  // not filled
}

// Unlike the poly hot spot, this type leaves style untouched. It still draws a dashed, unfilled
// outline in the black pen despite the Clear pen style.
TEST_F(ShapePainting, HotSpotIsDashedAndUnfilledEvenWithAClearPen) {
  style.shape = TShapeType::stHotSpot;
  style.pen_style = PenStyle::Clear;
  Paint({40, 40});
  EXPECT_EQ(canvas.pixel(1, 0), kBlack);
  EXPECT_EQ(canvas.pixel(20, 0), kWhite);
  EXPECT_EQ(canvas.pixel(20, 20), kWhite);
  EXPECT_EQ(style.pen_style, PenStyle::Clear);  // only the canvas changed
}

// With a solid brush the gaps between dashes show the brush colour; with a clear brush they show
// the background.
TEST_F(ShapePainting, DashGapsTakeASolidBrushColour) {
  style.pen_style = PenStyle::Dash;
  Paint({40, 40});
  EXPECT_EQ(canvas.pixel(1, 0), kBlack);
  EXPECT_EQ(canvas.pixel(20, 0), kRed);

  style.brush_style = BrushStyle::Clear;
  Paint({40, 40});
  EXPECT_EQ(canvas.pixel(20, 0), kWhite);
}

// At width 2 the dotted style is drawn solid, so every pixel of the top edge between the corners
// is black.
TEST_F(ShapePainting, WideDashedPenIsSolid) {
  style.pen_style = PenStyle::Dot;
  style.pen_width = 2;
  Paint({40, 40});
  for (int x = 2; x < 38; ++x) EXPECT_EQ(canvas.pixel(x, 0), kBlack) << x;
}

// A black horizontal hatch must paint some of rows 0–38 in column 20 but not all of them.
TEST_F(ShapePainting, HatchedBrushLeavesGaps) {
  style.brush_style = BrushStyle::Horizontal;
  style.brush_color = 0x000000;
  style.pen_style = PenStyle::Clear;
  Paint({40, 40});
  int black_rows = 0;
  for (int y = 0; y < 39; ++y) black_rows += canvas.pixel(20, y) == kBlack;
  EXPECT_GT(black_rows, 0);
  EXPECT_LT(black_rows, 39);
}

}  // namespace
}  // namespace orvessa::objects
