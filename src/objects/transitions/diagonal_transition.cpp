#include "objects/transitions/transition_families.h"
#include "objects/transitions/transition_pixels.h"

namespace orvessa::objects::transitions {

// A diagonal edge from a corner: style 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right
// (others count as 0); the sub-style gives the number of stripes that move at once.
QImage DiagonalFrame(const QImage& old_page, const QImage& new_page, double progress,
                     const TransitionSettings& settings) {
  const int corner = settings.style >= 0 && settings.style <= 3 ? settings.style : 0;
  const bool from_right = corner == 1 || corner == 3;
  const bool from_bottom = corner == 2 || corner == 3;
  const double width = old_page.width();
  const double height = old_page.height();
  return PickPixels(old_page, new_page, [&](int x, int y) {
    const double across = (x + 0.5) / width;
    const double down = (y + 0.5) / height;
    const double depth =
        ((from_right ? 1.0 - across : across) + (from_bottom ? 1.0 - down : down)) / 2.0;
    return BandReached(depth, settings.sub_style, progress);
  });
}

}  // namespace orvessa::objects::transitions
