#include <cmath>
#include <numbers>

#include "objects/transitions/transition_families.h"
#include "objects/transitions/transition_pixels.h"

namespace orvessa::objects::transitions {
namespace {

constexpr int kDefaultRollSize = 40;

// The roll's rounding: darker towards its rims.
QRgb Shaded(QRgb pixel, double across_roll) {
  const int light =
      static_cast<int>(256 * (0.55 + 0.45 * std::sin(across_roll * std::numbers::pi)));
  return MixPixel(qRgba(0, 0, 0, qAlpha(pixel)), pixel, light);
}

}  // namespace

// A roll as thick as the size crosses the page from the entry edge. It unrolls the new page
// behind it, carrying what is still rolled squeezed into itself; with unroll it is the old page
// that rolls up before it, uncovering the new one. 3-D shades the roll.
QImage RollFrame(const QImage& old_page, const QImage& new_page, double progress,
                 const TransitionSettings& settings) {
  const TravelAxis axis(settings.direction, old_page.size());
  const int size = settings.block_width > 0 ? settings.block_width : kDefaultRollSize;
  const int length = axis.Length();
  const double edge = progress * (length + size) - size;
  const bool shaded = settings.first_option;
  const bool rolls_old = settings.second_option;
  QImage frame = BlankFrame(old_page);
  for (int y = 0; y < frame.height(); ++y) {
    auto* out = reinterpret_cast<QRgb*>(frame.scanLine(y));
    for (int x = 0; x < frame.width(); ++x) {
      const int depth = axis.Depth(x, y);
      const int across = axis.Across(x, y);
      if (depth < edge) {
        out[x] = PixelOf(new_page, {x, y});
        continue;
      }
      if (depth >= edge + size) {
        out[x] = PixelOf(old_page, {x, y});
        continue;
      }
      const double in_roll = (depth - edge) / size;
      // The rolled part: the rest of the new page, or the old page rolled up so far.
      const QPoint rolled =
          rolls_old ? axis.PointAt(static_cast<int>(in_roll * (edge + size)), across)
                    : axis.PointAt(static_cast<int>(edge + in_roll * (length - edge)), across);
      const QRgb pixel = PixelOf(rolls_old ? old_page : new_page, rolled);
      out[x] = shaded ? Shaded(pixel, in_roll) : pixel;
    }
  }
  return frame;
}

}  // namespace orvessa::objects::transitions
