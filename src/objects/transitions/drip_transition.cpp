#include <algorithm>

#include "objects/transitions/transition_families.h"
#include "objects/transitions/transition_pixels.h"

namespace orvessa::objects::transitions {
namespace {

constexpr int kDropWidth = 6;
// The latest a drop may start, as a share of the time: every drop still reaches the far edge.
constexpr double kLatestStart = 0.45;

}  // namespace

// Drops of the new page run down from the entry edge, each starting at a time of its own.
QImage DripFrame(const QImage& old_page, const QImage& new_page, double progress,
                 const TransitionSettings& settings) {
  const TravelAxis axis(settings.direction, old_page.size());
  const double length = axis.Length();
  return PickPixels(old_page, new_page, [&](int x, int y) {
    const double start = ColumnNoise(axis.Across(x, y) / kDropWidth) * kLatestStart;
    const double reach = std::max(0.0, (progress - start) / (1.0 - start));
    return axis.Depth(x, y) + 0.5 < reach * length;
  });
}

}  // namespace orvessa::objects::transitions
