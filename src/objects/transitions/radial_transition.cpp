#include <cmath>
#include <numbers>

#include "objects/transitions/transition_families.h"
#include "objects/transitions/transition_pixels.h"

namespace orvessa::objects::transitions {
namespace {

// atan2 to within a quarter of a degree, several times faster than the library's: a sweep
// needs no more, and it is worked out for every pixel of every frame.
double RoughAtan2(double y, double x) {
  constexpr double kQuarter = std::numbers::pi / 2;
  const double ax = std::abs(x);
  const double ay = std::abs(y);
  if (ax == 0 && ay == 0) return 0;
  const auto atan_unit = [](double z) { return z * (std::numbers::pi / 4) + 0.273 * z * (1 - z); };
  double angle = ax >= ay ? atan_unit(ay / ax) : kQuarter - atan_unit(ax / ay);
  if (x < 0) angle = std::numbers::pi - angle;
  return y < 0 ? -angle : angle;
}

}  // namespace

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
    double angle = RoughAtan2(clockwise ? dx : -dx, -dy);
    if (angle < 0) angle += kTurn;
    return BandReached(angle / kTurn, settings.sub_style, progress);
  });
}

}  // namespace orvessa::objects::transitions
