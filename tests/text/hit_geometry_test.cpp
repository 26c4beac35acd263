#include "text/hit_geometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvessa::text {
namespace {

struct Probe {
  int x, y;
  bool inside;
};

void ExpectPolygon(const std::vector<Point>& polygon, std::initializer_list<Probe> probes) {
  for (const auto& p : probes) {
    EXPECT_EQ(PointInPolygon(polygon, p.x, p.y), p.inside) << p.x << "," << p.y;
  }
}

TEST(HitGeometry, PolygonEdges) {
  // Left and lower edges belong to the square, right and upper ones do not.
  ExpectPolygon(
      {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
      {{5, 5, true}, {0, 5, true}, {10, 5, false}, {5, 0, true}, {5, 10, false}, {-1, 5, false}});
  ExpectPolygon({{0, 0}, {10, 0}, {0, 10}}, {{2, 2, true}, {6, 6, false}});
  // A notch: the point in the notch is outside although it lies within the bounds.
  ExpectPolygon({{0, 0}, {10, 0}, {10, 10}, {5, 5}, {0, 10}}, {{5, 8, false}, {2, 6, true}});
  // Coordinates whose edge products do not fit in 32 bits.
  ExpectPolygon({{0, 0}, {100000, 100000}, {0, 100000}},
                {{50000, 60000, true}, {70000, 60000, false}});
  EXPECT_FALSE(PointInPolygon({}, 0, 0));
}

TEST(HitGeometry, CircleRadiusIsHalfTheHeight) {
  // A 100 x 40 rectangle: centre (50, 20), radius 20, whichever corners span it.
  const Point corners[][2] = {{{0, 0}, {100, 40}}, {{100, 40}, {0, 0}}, {{100, 0}, {0, 40}}};
  for (const auto& [a, b] : corners) {
    EXPECT_TRUE(PointInCircle(a, b, 50, 20));
    EXPECT_TRUE(PointInCircle(a, b, 69, 20));
    EXPECT_FALSE(PointInCircle(a, b, 70, 20));
    EXPECT_FALSE(PointInCircle(a, b, 50, 0));
    EXPECT_TRUE(PointInCircle(a, b, 63, 34));   // distance 19.1 rounds to 19
    EXPECT_FALSE(PointInCircle(a, b, 64, 34));  // distance 19.8 rounds to 20
  }
  EXPECT_FALSE(PointInCircle({0, 0}, {100, 0}, 50, 0));
}

TEST(HitGeometry, Ellipse) {
  const Point a{0, 0};
  const Point b{100, 40};
  EXPECT_TRUE(PointInEllipse(a, b, 50, 20));
  EXPECT_TRUE(PointInEllipse(a, b, 99, 20));
  EXPECT_FALSE(PointInEllipse(a, b, 100, 20));
  EXPECT_TRUE(PointInEllipse(a, b, 50, 39));
  EXPECT_TRUE(PointInEllipse(b, a, 85, 30));
  EXPECT_FALSE(PointInEllipse(b, a, 90, 35));
  EXPECT_FALSE(PointInEllipse({0, 0}, {100, 0}, 50, 0));
}

}  // namespace
}  // namespace orvessa::text
