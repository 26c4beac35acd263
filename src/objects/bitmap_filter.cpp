#include "objects/bitmap_filter.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace orvessa::objects {
namespace {

constexpr int kChannels = 3;

// The picture is drawn onto a fresh legacy bitmap, which starts white, so transparent parts
// end up white.
QImage ToRgb888(const QImage& picture) {
  if (!picture.hasAlphaChannel()) return picture.convertToFormat(QImage::Format_RGB888);
  QImage canvas(picture.size(), QImage::Format_RGB32);
  canvas.fill(Qt::white);
  QPainter painter(&canvas);
  painter.drawImage(0, 0, picture);
  painter.end();
  return canvas.convertToFormat(QImage::Format_RGB888);
}

// Each output pixel is the block of n rows by n columns starting at it, n = min(level,
// rows left); columns past the right edge read the last column and the remainder of the
// division is dropped, which is why the bottom rows and the right column differ from a
// centred box filter.
void Smooth(QImage& image, int level) {
  const int width = image.width();
  const int height = image.height();
  const QImage source = image.copy();
  std::vector<int> column_sums(static_cast<std::size_t>(width) * kChannels);
  for (int row = 0; row < height; ++row) {
    const int n = std::min(level, height - row);
    if (n == 1) continue;  // the row keeps its pixels
    std::fill(column_sums.begin(), column_sums.end(), 0);
    for (int i = 0; i < n; ++i) {
      const uchar* line = source.constScanLine(row + i);
      for (int k = 0; k < width * kChannels; ++k) column_sums[k] += line[k];
    }
    uchar* out = image.scanLine(row);
    const int divisor = n * n;
    for (int column = 0; column < width; ++column) {
      for (int channel = 0; channel < kChannels; ++channel) {
        int sum = 0;
        for (int j = 0; j < n; ++j) {
          sum += column_sums[std::min(column + j, width - 1) * kChannels + channel];
        }
        out[column * kChannels + channel] = static_cast<uchar>(sum / divisor);
      }
    }
  }
}

}  // namespace

int TBitmapFilter::SmoothingLevel() const {
  switch (anti_aliased_) {
    case TAntialiased::aaBiline:
      return 2;
    case TAntialiased::aaTriline:
      return 3;
    case TAntialiased::aaQuadral:
      return 4;
    default:
      return 1;
  }
}

void TBitmapFilter::Apply(QImage& image) const {
  if (image.isNull()) throw std::runtime_error("No image was specified!");
  QImage working = ToRgb888(image);
  const int level = SmoothingLevel();
  if (level > 1) Smooth(working, level);
  image = std::move(working);
}

}  // namespace orvessa::objects
