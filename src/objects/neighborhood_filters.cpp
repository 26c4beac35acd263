/*
 * Applies neighbourhood filters to 32-bit pictures. Each filter first copies the picture, so every
 * output pixel reads unchanged neighbours. EdgePixel clamps coordinates, which repeats the edge
 * pixels. Each filter rewrites red, green and blue in place and keeps each pixel's own alpha. The
 * blur builds normalised Gaussian weights and runs two one-dimensional passes, horizontal then
 * vertical.
 */
#include "objects/neighborhood_filters.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace orvessa::objects {
namespace {

constexpr int kMaxBlurRadius = 100;

QRgb EdgePixel(const QImage& image, int x, int y) {
  x = std::clamp(x, 0, image.width() - 1);
  y = std::clamp(y, 0, image.height() - 1);
  // Reading the row as QRgb assumes 32 bits per pixel, the format the header asks for.
  return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
}

QRgb* Line(QImage& image, int y) {
  return reinterpret_cast<QRgb*>(image.scanLine(y));
}

int ClampByte(int value) {
  return std::clamp(value, 0, 255);
}

// One pass of the separable blur; (dx, dy) is the direction of the pass.
void BlurPass(QImage& image, const std::vector<float>& weights, int dx, int dy) {
  // Without this copy, pixels already written in this pass would feed their right or lower
  // neighbours.
  const QImage source = image.copy();
  const int radius = static_cast<int>(weights.size()) / 2;
  for (int y = 0; y < image.height(); ++y) {
    QRgb* out = Line(image, y);
    for (int x = 0; x < image.width(); ++x) {
      float r = 0, g = 0, b = 0;
      for (int k = -radius; k <= radius; ++k) {
        const QRgb p = EdgePixel(source, x + k * dx, y + k * dy);
        const float w = weights[k + radius];
        r += w * qRed(p);
        g += w * qGreen(p);
        b += w * qBlue(p);
      }
      // The weights are positive and sum to 1, so each rounded sum stays within 0..255. Alpha
      // comes from the destination, which this pass has not changed at x.
      out[x] = qRgba(std::lround(r), std::lround(g), std::lround(b), qAlpha(out[x]));
    }
  }
}

}  // namespace

void GaussianBlur(QImage& image, int radius) {
  // The radius is capped before the check, so 250 becomes 100, and 0 or a negative radius returns
  // with the picture unchanged.
  radius = std::min(radius, kMaxBlurRadius);
  if (radius <= 0 || image.isNull()) return;
  const float sigma = radius / 2.0f;
  std::vector<float> weights(2 * radius + 1);
  float total = 0;
  for (int k = -radius; k <= radius; ++k) {
    // For radius 2, sigma is 1 and the raw weights are about 0.135, 0.607, 1, 0.607 and 0.135,
    // which total about 2.484.
    weights[k + radius] = std::exp(-(k * k) / (2 * sigma * sigma));
    total += weights[k + radius];
  }
  // Dividing by the total makes the weights sum to 1, so a flat area keeps its colour; the centre
  // weight for radius 2 becomes about 0.403.
  for (float& w : weights) w /= total;
  BlurPass(image, weights, 1, 0);
  BlurPass(image, weights, 0, 1);
}

void Sharpen(QImage& image, int amount) {
  amount = std::min(amount, 100);
  if (amount <= 0 || image.isNull()) return;
  const QImage source = image.copy();
  for (int y = 0; y < image.height(); ++y) {
    QRgb* out = Line(image, y);
    for (int x = 0; x < image.width(); ++x) {
      int sum[3] = {0, 0, 0};
      for (int j = -1; j <= 1; ++j) {
        for (int i = -1; i <= 1; ++i) {
          const QRgb p = EdgePixel(source, x + i, y + j);
          sum[0] += qRed(p);
          sum[1] += qGreen(p);
          sum[2] += qBlue(p);
        }
      }
      const QRgb p = out[x];
      auto sharpen = [amount](int c, int sum9) {
        // 9 * c - sum9 equals 9 * (c - mean), so dividing by 450 gives (c - m) * S / 50. For
        // example, c 100, sum 720 (mean 80) and S 50 give 100 + 180 * 50 / 450 = 120.
        return ClampByte(c + (9 * c - sum9) * amount / 450);
      };
      out[x] = qRgba(sharpen(qRed(p), sum[0]), sharpen(qGreen(p), sum[1]),
                     sharpen(qBlue(p), sum[2]), qAlpha(p));
    }
  }
}

void Sponge(QImage& image, int amount) {
  amount = std::min(amount, 100);
  if (amount <= 0 || image.isNull()) return;
  // The reach is S / 20 rounded up: 1 for 1..20 and 5 for 81..100. The span counts the offsets
  // from -reach to reach.
  const int reach = (amount + 19) / 20;
  const std::uint32_t span = 2 * reach + 1;
  const QImage source = image.copy();
  for (int y = 0; y < image.height(); ++y) {
    QRgb* out = Line(image, y);
    for (int x = 0; x < image.width(); ++x) {
      // The hash depends only on x and y, so each pixel picks the same neighbour on every run.
      // Different bit ranges give dx and dy.
      std::uint32_t hash =
          static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
      hash *= 2654435761u;
      const int dx = static_cast<int>((hash >> 8) % span) - reach;
      const int dy = static_cast<int>((hash >> 20) % span) - reach;
      // Only the neighbour's RGB bits are taken; the pixel's own alpha bits stay.
      out[x] = (EdgePixel(source, x + dx, y + dy) & RGB_MASK) | (out[x] & ~RGB_MASK);
    }
  }
}

void Emboss(QImage& image) {
  if (image.isNull()) return;
  const QImage source = image.copy();
  for (int y = 0; y < image.height(); ++y) {
    QRgb* out = Line(image, y);
    for (int x = 0; x < image.width(); ++x) {
      const QRgb ahead = EdgePixel(source, x + 1, y + 1);
      const QRgb behind = EdgePixel(source, x - 1, y - 1);
      // A flat area becomes mid-grey 128; a change along the down-right diagonal makes it lighter
      // or darker, clamped to 0..255.
      auto relief = [](int a, int b) { return ClampByte(128 + a - b); };
      out[x] = qRgba(relief(qRed(ahead), qRed(behind)), relief(qGreen(ahead), qGreen(behind)),
                     relief(qBlue(ahead), qBlue(behind)), qAlpha(out[x]));
    }
  }
}

}  // namespace orvessa::objects
