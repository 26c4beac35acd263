#pragma once

#include <span>

// Hit tests of hot-spot shapes, in integer page coordinates.
namespace orvessa::text {

struct Point {
  int x;
  int y;
};

// Even-odd crossing test over the closed polygon; points on a left or lower edge count as
// inside, those on a right or upper edge do not.
bool PointInPolygon(std::span<const Point> points, int x, int y);
// Circle in the rectangle with corners a and b, its radius half the rectangle's height; the
// point is inside when its distance from the centre, rounded, is less than the radius.
bool PointInCircle(Point a, Point b, int x, int y);
// Ellipse inscribed in the rectangle with corners a and b, with integer half-axes.
bool PointInEllipse(Point a, Point b, int x, int y);

}  // namespace orvessa::text
