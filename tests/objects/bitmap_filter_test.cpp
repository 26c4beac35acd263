/*
 * Checks TBitmapFilter, which turns a picture into a 24-bit RGB888 image of the same size and, at
 * smoothing level n, replaces each pixel by the truncated average of the n x n block that starts
 * at it. The tests build seeded random pictures, run them through Filtered and compare the result
 * with ReferenceSmooth, a slow pixel-by-pixel form of the same rule. Other checks cover the level
 * mapping, the missing-image error, transparency and edge rows by hand.
 */
#include "objects/bitmap_filter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <random>
#include <stdexcept>

namespace orvessa::objects {
namespace {

// The seed makes each picture the same on every run; alpha is forced to 0xFF, so the picture is
// opaque and only the low 24 random bits vary.
QImage RandomPicture(int width, int height, unsigned seed) {
  QImage picture(width, height, QImage::Format_RGB32);
  std::mt19937 random(seed);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.setPixel(x, y, 0xFF000000 | (random() & 0xFFFFFF));
  }
  return picture;
}

// Pixel by pixel, straight from the rule: the block of n x n starting at the pixel.
QImage ReferenceSmooth(const QImage& picture, int level) {
  QImage result = picture.convertToFormat(QImage::Format_RGB32);
  for (int r = 0; r < picture.height(); ++r) {
    // Near the bottom the block shrinks instead of reading past the last row: at level 4 with 23
    // rows, row 21 averages a 2 x 2 block and row 22 gets n = 1.
    const int n = std::min(level, picture.height() - r);
    // A one-pixel block would only copy the pixel, so the row stays as converted.
    if (n == 1) continue;
    for (int c = 0; c < picture.width(); ++c) {
      int red = 0, green = 0, blue = 0;
      for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
          // Columns past the right edge read the last column again, so the block always holds n x
          // n samples.
          const QRgb p = picture.pixel(std::min(c + j, picture.width() - 1), r + i);
          red += qRed(p);
          green += qGreen(p);
          blue += qBlue(p);
        }
      }
      // Integer division truncates, so the reference rounds each channel down.
      result.setPixel(c, r, qRgb(red / (n * n), green / (n * n), blue / (n * n)));
    }
  }
  return result;
}

// Takes the picture by value because Apply changes it in place; the default aaBiline is level 2,
// the level a fresh filter reports.
QImage Filtered(QImage picture, TAntialiased level = TAntialiased::aaBiline) {
  TBitmapFilter filter;
  filter.SetAntiAliased(level);
  filter.Apply(picture);
  return picture;
}

// An empty QImage must raise std::runtime_error with exactly this message; returning quietly fails
// the test.
TEST(TBitmapFilter, NoImage) {
  QImage none;
  try {
    TBitmapFilter().Apply(none);
    FAIL() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "No image was specified!");
  }
}

// The setting is the block size: aaNone gives 1, rising to 4 for aaQuadral.
TEST(TBitmapFilter, SmoothingLevels) {
  TBitmapFilter filter;
  EXPECT_EQ(filter.SmoothingLevel(), 2);  // the page's setting
  const std::pair<TAntialiased, int> levels[] = {{TAntialiased::aaNone, 1},
                                                 {TAntialiased::aaBiline, 2},
                                                 {TAntialiased::aaTriline, 3},
                                                 {TAntialiased::aaQuadral, 4}};
  for (auto [setting, level] : levels) {
    filter.SetAntiAliased(setting);
    EXPECT_EQ(filter.SmoothingLevel(), level);
  }
}

TEST(TBitmapFilter, ResultIsA24BitBitmapOfTheSameSize) {
  // ARGB32 input shows that the alpha channel is dropped from the 24-bit result.
  const QImage result = Filtered(RandomPicture(7, 5, 1).convertToFormat(QImage::Format_ARGB32));
  EXPECT_EQ(result.format(), QImage::Format_RGB888);
  EXPECT_EQ(result.size(), QSize(7, 5));
  EXPECT_EQ(result.depth(), 24);
}

TEST(TBitmapFilter, NoSmoothingKeepsThePixels) {
  const QImage picture = RandomPicture(9, 6, 2);
  EXPECT_EQ(Filtered(picture, TAntialiased::aaNone),
            picture.convertToFormat(QImage::Format_RGB888));
}

// With aaNone nothing is averaged, so the fully transparent pixel comes out plain white and the
// opaque one keeps its colour.
TEST(TBitmapFilter, TransparentPartsBecomeWhite) {
  QImage picture(2, 1, QImage::Format_ARGB32);
  picture.fill(Qt::transparent);
  picture.setPixel(1, 0, 0xFF102030);
  const QImage result = Filtered(picture, TAntialiased::aaNone);
  EXPECT_EQ(result.pixel(0, 0), 0xFFFFFFFF);
  EXPECT_EQ(result.pixel(1, 0), 0xFF102030);
}

// With a single row n is always 1, so even level 4 leaves every pixel as it was.
TEST(TBitmapFilter, OnePixelHighPictureIsUnchanged) {
  const QImage picture = RandomPicture(31, 1, 3);
  EXPECT_EQ(Filtered(picture, TAntialiased::aaQuadral),
            picture.convertToFormat(QImage::Format_RGB888));
}

TEST(TBitmapFilter, TwoByTwo) {
  QImage picture(2, 2, QImage::Format_RGB32);
  picture.setPixel(0, 0, qRgb(10, 0, 255));
  picture.setPixel(1, 0, qRgb(21, 3, 0));
  picture.setPixel(0, 1, qRgb(30, 100, 255));
  picture.setPixel(1, 1, qRgb(40, 7, 1));
  const QImage result = Filtered(picture);
  // Traced at level 2: red (10 + 21 + 30 + 40) / 4 = 101 / 4 = 25, green 110 / 4 = 27, blue 511 /
  // 4 = 127.
  EXPECT_EQ(result.pixel(0, 0), qRgb((10 + 21 + 30 + 40) / 4, 110 / 4, 511 / 4));
  // The right column is read twice for the missing neighbour.
  EXPECT_EQ(result.pixel(1, 0), qRgb((21 + 21 + 40 + 40) / 4, 20 / 4, 2 / 4));
  // The bottom row has no row below it, so n becomes 1 and the pixels are copied.
  EXPECT_EQ(result.pixel(0, 1), picture.pixel(0, 1));
  EXPECT_EQ(result.pixel(1, 1), picture.pixel(1, 1));
}

TEST(TBitmapFilter, MatchesThePixelByPixelRule) {
  const QImage picture = RandomPicture(37, 23, 4);
  for (auto [setting, level] :
       {std::pair{TAntialiased::aaBiline, 2}, std::pair{TAntialiased::aaTriline, 3},
        std::pair{TAntialiased::aaQuadral, 4}}) {
    // The filter's RGB888 result is converted to RGB32, the format ReferenceSmooth produces,
    // before comparing.
    EXPECT_EQ(Filtered(picture, setting).convertToFormat(QImage::Format_RGB32),
              ReferenceSmooth(picture, level))
        << "level " << level;
  }
}

}  // namespace
}  // namespace orvessa::objects
