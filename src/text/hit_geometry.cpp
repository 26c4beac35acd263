/*
 * Hit tests for polygon, circle and ellipse hot spots. The circle and ellipse share BoxOf, which
 * turns two opposite corners into a top-left corner and truncated half sides, so both are centred
 * at left + half_width, top + half_height.
 */
#include "text/hit_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace orvessa::text {
namespace {

// The rectangle spanned by two corners, with integer halves of its sides.
struct Box {
  std::int64_t left;
  std::int64_t top;
  std::int64_t half_width;
  std::int64_t half_height;
};

Box BoxOf(Point a, Point b) {
  // The differences are taken in 64 bits so that corners at opposite ends of the int range do not
  // overflow. An odd side loses its half: corners (0,0) and (11,11) give half sides 5 and centre
  // (5,5).
  const std::int64_t width = std::abs(std::int64_t{a.x} - b.x);
  const std::int64_t height = std::abs(std::int64_t{a.y} - b.y);
  return {std::min(a.x, b.x), std::min(a.y, b.y), width / 2, height / 2};
}

}  // namespace

bool PointInPolygon(std::span<const Point> points, int x, int y) {
  bool inside = false;
  // j trails k by one and starts on the last point, so the closing edge is tested first; an empty
  // span runs no step and gives false.
  for (std::size_t k = 0, j = points.size() - 1; k < points.size(); j = k++) {
    const Point pk = points[k];
    const Point pj = points[j];
    // The half-open range counts a vertex shared by two edges only once and skips horizontal
    // edges, so the division below never divides by zero.
    if ((pk.y <= y && y < pj.y) || (pj.y <= y && y < pk.y)) {
      // The product stays an integer and only the division is done in floating point.
      const std::int64_t product = (std::int64_t{pj.x} - pk.x) * (std::int64_t{y} - pk.y);
      const double crossing =
          static_cast<double>(product) / static_cast<double>(std::int64_t{pj.y} - pk.y) + pk.x;
      if (x < crossing) inside = !inside;
    }
  }
  return inside;
}

bool PointInCircle(Point a, Point b, int x, int y) {
  const Box box = BoxOf(a, b);
  const double dx = static_cast<double>(x - (box.left + box.half_width));
  const double dy = static_cast<double>(y - (box.top + box.half_height));
  // With corners (0,0) and (10,10) the radius is 5. Point (9,5) lies 4 away and is inside; (9,8)
  // lies exactly 5 away and is not.
  return std::nearbyint(std::hypot(dx, dy)) < static_cast<double>(box.half_height);
}

bool PointInEllipse(Point a, Point b, int x, int y) {
  const Box box = BoxOf(a, b);
  // A flat box has no interior and would divide by zero below.
  if (box.half_width == 0 || box.half_height == 0) return false;
  const double u = static_cast<double>(x - box.left - box.half_width) / box.half_width;
  const double v = static_cast<double>(y - box.top - box.half_height) / box.half_height;
  return u * u + v * v < 1;
}

}  // namespace orvessa::text
