#include <cmath>
#include <numbers>

#include "objects/transitions/transition_families.h"
#include "objects/transitions/transition_pixels.h"

namespace orvessa::objects::transitions {

// Blades sweep round the page's centre from twelve o'clock, as many as the sub-style says (at
// least one): style 0 clockwise, any other counter-clockwise.
QImage RadialFrame(const QImage& old_page, const QImage& new_page, double progress,
                   const TransitionSettings& settings) {
  const double centre_x = old_page.width() / 2.0;
  const double centre_y = old_page.height() / 2.0;
  const bool clockwise = settings.style == 0;
  constexpr double kTurn = 2.0 * std::numbers::pi;
  return PickPixels(old_page, new_page, [&](int x, int y) {
    const double dx = x + 0.5 - centre_x;
    const double dy = y + 0.5 - centre_y;
    double angle = std::atan2(clockwise ? dx : -dx, -dy);
    if (angle < 0) angle += kTurn;
    return BandReached(angle / kTurn, settings.sub_style, progress);
  });
}

}  // namespace orvessa::objects::transitions
