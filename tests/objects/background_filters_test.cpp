/*
 * Tests ApplyBackgroundFilters on tiny images whose filtered pixels can be worked out by hand.
 * Quad gives four distinct colours, so that flips and per-channel arithmetic show in each corner,
 * and Uniform gives flat pictures for the neighbourhood filters. Filter applies one lambda's
 * settings to default BackgroundOptions before filtering, and At reads pixels with their alpha.
 * Each expected value follows from the formula noted beside its case.
 */
#include "objects/background_filters.h"

#include <gtest/gtest.h>

#include <QImage>
#include <functional>

namespace orvessa::objects {
namespace {

// Two by two: red, green / blue, grey.
QImage Quad() {
  QImage picture(2, 2, QImage::Format_RGB32);
  picture.setPixel(0, 0, qRgb(200, 0, 0));
  picture.setPixel(1, 0, qRgb(0, 150, 0));
  picture.setPixel(0, 1, qRgb(0, 0, 100));
  picture.setPixel(1, 1, qRgb(50, 50, 50));
  return picture;
}

QImage Uniform(QRgb color, int size = 5) {
  QImage picture(size, size, QImage::Format_RGB32);
  picture.fill(color);
  return picture;
}

QRgb At(const QImage& image, int x, int y) {
  // Reads through pixelColor().rgba() so the alpha channel is part of every comparison, which the
  // transparency test relies on.
  return image.pixelColor(x, y).rgba();
}

QImage Filter(const QImage& picture, const std::function<void(BackgroundOptions&)>& set) {
  BackgroundOptions options;
  set(options);
  return ApplyBackgroundFilters(picture, options);
}

TEST(BackgroundFilters, DefaultsChangeNothing) {
  // Quad is RGB32, so its pixels read back with alpha 255, and unchanged output must match them
  // exactly.
  const QImage result = ApplyBackgroundFilters(Quad(), {});
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 2; ++x) EXPECT_EQ(At(result, x, y), Quad().pixel(x, y));
  }
}

TEST(BackgroundFilters, ExactPixelOperations) {
  // Each case names a filter setting and the expected top-left, top-right, bottom-left and
  // bottom-right pixels.
  struct Case {
    const char* name;
    std::function<void(BackgroundOptions&)> set;
    QRgb top_left, top_right, bottom_left, bottom_right;
  } cases[] = {
      {"invert", [](auto& o) { o.invert = true; }, qRgb(55, 255, 255), qRgb(255, 105, 255),
       qRgb(255, 255, 155), qRgb(205, 205, 205)},
      // (11 red + 16 green + 5 blue) / 32
      {"gray", [](auto& o) { o.gray_scale = true; }, qRgb(68, 68, 68), qRgb(75, 75, 75),
       qRgb(15, 15, 15), qRgb(50, 50, 50)},
      {"horizontal flip", [](auto& o) { o.horizontal_flip = true; }, qRgb(0, 150, 0),
       qRgb(200, 0, 0), qRgb(50, 50, 50), qRgb(0, 0, 100)},
      {"vertical flip", [](auto& o) { o.vertical_flip = true; }, qRgb(0, 0, 100), qRgb(50, 50, 50),
       qRgb(200, 0, 0), qRgb(0, 150, 0)},
      {"both flips",
       [](auto& o) {
         o.horizontal_flip = true;
         o.vertical_flip = true;
       },
       qRgb(50, 50, 50), qRgb(0, 0, 100), qRgb(0, 150, 0), qRgb(200, 0, 0)},
      // c + (255 - c) / 2 and c / 2
      {"lighter", [](auto& o) { o.lightness = 50; }, qRgb(227, 127, 127), qRgb(127, 202, 127),
       qRgb(127, 127, 177), qRgb(152, 152, 152)},
      {"darker", [](auto& o) { o.lightness = -50; }, qRgb(100, 0, 0), qRgb(0, 75, 0),
       qRgb(0, 0, 50), qRgb(25, 25, 25)},
      // 128 + (c - 128) * 3 / 2
      {"more contrast", [](auto& o) { o.contrast = 50; }, qRgb(236, 0, 0), qRgb(0, 161, 0),
       qRgb(0, 0, 86), qRgb(11, 11, 11)},
      {"no contrast", [](auto& o) { o.contrast = -100; }, qRgb(128, 128, 128), qRgb(128, 128, 128),
       qRgb(128, 128, 128), qRgb(128, 128, 128)},
      {"no saturation", [](auto& o) { o.saturation = -100; }, qRgb(68, 68, 68), qRgb(75, 75, 75),
       qRgb(15, 15, 15), qRgb(50, 50, 50)},
  };
  // Worked values: gray truncates, so 200 * 11 / 32 = 68.75 becomes 68; lighter makes 0 into 0 +
  // 255 / 2 = 127; contrast makes 0 into 128 - 128 * 3 / 2 = -64, clamped to 0; no saturation
  // expects the same pixels as gray.
  for (const auto& c : cases) {
    // Every case filters a fresh Quad, so the cases cannot affect one another.
    const QImage result = Filter(Quad(), c.set);
    EXPECT_EQ(At(result, 0, 0), c.top_left) << c.name;
    EXPECT_EQ(At(result, 1, 0), c.top_right) << c.name;
    EXPECT_EQ(At(result, 0, 1), c.bottom_left) << c.name;
    EXPECT_EQ(At(result, 1, 1), c.bottom_right) << c.name;
  }
}

TEST(BackgroundFilters, SaturationMovesAwayFromGrey) {
  const QImage result = Filter(Quad(), [](auto& o) { o.saturation = 50; });
  // Grey of the top-left pixel is 68: 68 + (200 - 68) * 3 / 2 clamps, 68 - 68 * 3 / 2 clamps.
  EXPECT_EQ(At(result, 0, 0), qRgb(255, 0, 0));
  // The grey pixel equals its own grey, so saturation leaves it unchanged.
  EXPECT_EQ(At(result, 1, 1), qRgb(50, 50, 50));
}

TEST(BackgroundFilters, TransparentColourIsExactlyTheKey) {
  QImage picture = Quad();
  // Blue 101 is one step from the key, so only an exact match may turn transparent.
  picture.setPixel(1, 1, qRgb(0, 0, 101));
  // Red + 256 green + 65536 blue of (0, 0, 100), flipped along with its pixel.
  const QImage result = Filter(picture, [](auto& o) {
    o.transparent = true;
    o.transparent_color = 100 * 65536;
    o.horizontal_flip = true;
  });
  // After the flip, the key pixel from (0, 1) sits at (1, 1) and is transparent, while the 101
  // pixel moved to (0, 1) stays opaque.
  EXPECT_EQ(qAlpha(At(result, 1, 1)), 0);
  EXPECT_EQ(qAlpha(At(result, 0, 1)), 255);
  EXPECT_EQ(qAlpha(At(result, 0, 0)), 255);
  EXPECT_EQ(qAlpha(At(result, 1, 0)), 255);

  // Without the transparent flag, the key colour alone changes nothing.
  const QImage kept = Filter(picture, [](auto& o) { o.transparent_color = 100 * 65536; });
  EXPECT_EQ(qAlpha(At(kept, 0, 1)), 255);
}

TEST(BackgroundFilters, NeighbourhoodFiltersKeepAUniformPicture) {
  // A flat picture must come back unchanged everywhere, edges included, so the border handling
  // cannot bring in another colour.
  const std::pair<const char*, std::function<void(BackgroundOptions&)>> cases[] = {
      {"blur", [](auto& o) { o.blur = 3; }},
      {"sharpen", [](auto& o) { o.sharpen = 100; }},
      {"sponge", [](auto& o) { o.sponge = 100; }},
  };
  for (const auto& [name, set] : cases) {
    const QImage result = Filter(Uniform(qRgb(90, 140, 30)), set);
    for (int y = 0; y < 5; ++y) {
      for (int x = 0; x < 5; ++x) EXPECT_EQ(At(result, x, y), qRgb(90, 140, 30)) << name;
    }
  }
  // Emboss on a flat picture has zero difference, leaving mid grey 128.
  EXPECT_EQ(At(Filter(Uniform(qRgb(90, 140, 30)), [](auto& o) { o.emboss = true; }), 2, 2),
            qRgb(128, 128, 128));
}

TEST(BackgroundFilters, NeighbourhoodFiltersOnADot) {
  QImage dot = Uniform(qRgb(0, 0, 0), 9);
  // A 9 by 9 black picture with one grey dot in the middle.
  dot.setPixel(4, 4, qRgb(200, 200, 200));

  const QImage blurred = Filter(dot, [](auto& o) { o.blur = 2; });
  EXPECT_LT(qRed(At(blurred, 4, 4)), 200);
  EXPECT_GT(qRed(At(blurred, 5, 4)), 0);
  // Equal values right of and above the dot show a symmetric kernel.
  EXPECT_EQ(qRed(At(blurred, 5, 4)), qRed(At(blurred, 4, 3)));  // round
  // The corner lies beyond a radius-2 blur and stays black.
  EXPECT_EQ(At(blurred, 0, 0), qRgb(0, 0, 0));

  // 200 + (9 * 200 - 200) * 100 / 450 clamps; a neighbour 0 - 200 * 100 / 450 clamps.
  const QImage sharpened = Filter(dot, [](auto& o) { o.sharpen = 100; });
  EXPECT_EQ(At(sharpened, 4, 4), qRgb(255, 255, 255));
  EXPECT_EQ(At(sharpened, 3, 4), qRgb(0, 0, 0));

  const QImage embossed = Filter(dot, [](auto& o) { o.emboss = true; });
  // Emboss adds the difference to the diagonal neighbour: the pixel up-left of the dot gains 200
  // and the one down-right loses 200.
  EXPECT_EQ(At(embossed, 3, 3), qRgb(255, 255, 255));  // 128 + 200 - 0
  EXPECT_EQ(At(embossed, 5, 5), qRgb(0, 0, 0));        // 128 + 0 - 200
  EXPECT_EQ(At(embossed, 4, 4), qRgb(128, 128, 128));
}

TEST(BackgroundFilters, SpongeOnlyMovesColoursNearby) {
  QImage dot = Uniform(qRgb(0, 0, 0), 30);
  dot.setPixel(15, 15, qRgb(200, 200, 200));
  const QImage result = Filter(dot, [](auto& o) { o.sponge = 20; });  // reach 1
  int lit = 0;
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 30; ++x) {
      if (At(result, x, y) == qRgb(0, 0, 0)) continue;
      ++lit;
      EXPECT_LE(std::abs(x - 15), 1);
      EXPECT_LE(std::abs(y - 15), 1);
    }
  }
  EXPECT_LE(lit, 9);
  // The whole image is compared, so two separate runs of the sponge must agree pixel for pixel.
  EXPECT_EQ(Filter(dot, [](auto& o) { o.sponge = 20; }), result);  // the same every run
}

TEST(BackgroundFilters, NullPictureStaysNull) {
  // A null picture yields a null result rather than an empty image of some size.
  EXPECT_TRUE(ApplyBackgroundFilters(QImage(), {}).isNull());
}

}  // namespace
}  // namespace orvessa::objects
