#include <cmath>

#include "objects/transitions/transition_families.h"
#include "objects/transitions/transition_pixels.h"

namespace orvessa::objects::transitions {

// Rings round the page's centre, as many as the sub-style says (at least one). Style 0 grows
// each ring outwards; any other style closes it inwards.
QImage CircleFrame(const QImage& old_page, const QImage& new_page, double progress,
                   const TransitionSettings& settings) {
  const double centre_x = old_page.width() / 2.0;
  const double centre_y = old_page.height() / 2.0;
  const double radius = std::hypot(centre_x, centre_y);
  const bool outwards = settings.style == 0;
  return PickPixels(old_page, new_page, [&](int x, int y) {
    const double dx = x + 0.5 - centre_x;
    const double dy = y + 0.5 - centre_y;
    const double depth = std::sqrt(dx * dx + dy * dy) / radius;
    return BandReached(outwards ? depth : 1.0 - depth, settings.sub_style, progress);
  });
}

}  // namespace orvessa::objects::transitions
