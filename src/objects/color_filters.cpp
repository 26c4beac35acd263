/*
 * Implements the header's colour filters on 32-bit pictures. ForEachPixel rewrites each pixel in
 * place, row by row. ForEachChannel builds on it to apply one function to red, green and blue and
 * clamp each result. The public filters supply the per-channel or per-pixel formulas.
 */
#include "objects/color_filters.h"

#include <QImage>
#include <algorithm>

#include "objects/colors.h"

namespace orvessa::objects {
namespace {

int ClampByte(int value) {
  return std::clamp(value, 0, 255);
}
int ClampPercent(int value) {
  return std::clamp(value, -100, 100);
}

// Applies f to every pixel's QRgb.
template <typename PixelFunction>
void ForEachPixel(QImage& image, PixelFunction f) {
  for (int y = 0; y < image.height(); ++y) {
    // Reading a row as QRgb values needs 32 bits per pixel, as Format_ARGB32 has.
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) line[x] = f(line[x]);
  }
}

// Applies f to red, green and blue alike.
template <typename ChannelFunction>
void ForEachChannel(QImage& image, ChannelFunction f) {
  ForEachPixel(image, [&f](QRgb p) {
    return qRgba(ClampByte(f(qRed(p))), ClampByte(f(qGreen(p))), ClampByte(f(qBlue(p))), qAlpha(p));
  });
}

}  // namespace

void AdjustLightness(QImage& image, int lightness) {
  const int l = ClampPercent(lightness);
  if (l == 0) return;
  if (l > 0) {
    // Example: L = 50 and c = 100 give 100 + 155 * 50 / 100 = 177.
    ForEachChannel(image, [l](int c) { return c + (255 - c) * l / 100; });
  } else {
    // Example: L = -50 and c = 200 give 200 * 50 / 100 = 100.
    ForEachChannel(image, [l](int c) { return c * (100 + l) / 100; });
  }
}

void AdjustContrast(QImage& image, int contrast) {
  const int factor = 100 + ClampPercent(contrast);
  if (factor == 100) return;
  // Example: C = 50 makes factor 150. Then c = 200 gives 128 + 72 * 150 / 100 = 236, and c = 20
  // gives 128 - 162 = -34, which is clamped to 0.
  ForEachChannel(image, [factor](int c) { return 128 + (c - 128) * factor / 100; });
}

void AdjustSaturation(QImage& image, int saturation) {
  const int factor = 100 + ClampPercent(saturation);
  if (factor == 100) return;
  ForEachPixel(image, [factor](QRgb p) {
    const int g = qGray(p);
    auto scale = [g, factor](int c) { return ClampByte(g + (c - g) * factor / 100); };
    return qRgba(scale(qRed(p)), scale(qGreen(p)), scale(qBlue(p)), qAlpha(p));
  });
}

void ConvertToGrayScale(QImage& image) {
  ForEachPixel(image, [](QRgb p) {
    const int g = qGray(p);
    return qRgba(g, g, g, qAlpha(p));
  });
}

void InvertColors(QImage& image) {
  ForEachChannel(image, [](int c) { return 255 - c; });
}

void MakeColorTransparent(QImage& image, int key_color) {
  const QRgb key = ColorFromRgbValue(key_color).rgb() & RGB_MASK;
  // After masking the key has alpha 0. A matching pixel is replaced by the key itself and so
  // becomes fully transparent; every other pixel keeps its alpha.
  ForEachPixel(image, [key](QRgb p) { return (p & RGB_MASK) == key ? key : p; });
}

}  // namespace orvessa::objects
