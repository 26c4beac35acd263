#include <algorithm>

#include "objects/transitions/transition_families.h"
#include "objects/transitions/transition_pixels.h"

namespace orvessa::objects::transitions {
namespace {

constexpr int kStreamWidth = 8;
// The last stream starts this share of the time after the first.
constexpr double kCascadeDelay = 0.5;

}  // namespace

// Streams of the new page pour in from the entry edge one after the other along it, each
// bringing its stream down with it (the new content moves, unlike the drip's).
QImage WaterfallFrame(const QImage& old_page, const QImage& new_page, double progress,
                      const TransitionSettings& settings) {
  const TravelAxis axis(settings.direction, old_page.size());
  const int length = axis.Length();
  const int streams = (axis.Breadth() + kStreamWidth - 1) / kStreamWidth;
  return MovePixels(old_page, new_page, [&](int x, int y, bool& from_new) {
    const int depth = axis.Depth(x, y);
    const int across = axis.Across(x, y);
    const double start = kCascadeDelay * (across / kStreamWidth) / std::max(streams, 1);
    const int reach =
        static_cast<int>(std::max(0.0, (progress - start) / (1.0 - start)) * length + 0.5);
    from_new = depth < reach;
    return axis.PointAt(from_new ? depth + length - reach : depth, across);
  });
}

}  // namespace orvessa::objects::transitions
