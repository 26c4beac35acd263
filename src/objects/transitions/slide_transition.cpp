#include "objects/transitions/transition_families.h"
#include "objects/transitions/transition_pixels.h"

namespace orvessa::objects::transitions {

// The new page slides in over the old one. An elastic source squeezes the old page into the
// room left to it; an elastic destination stretches the new page over its room instead of
// moving it.
QImage SlideFrame(const QImage& old_page, const QImage& new_page, double progress,
                  const TransitionSettings& settings) {
  const TravelAxis axis(settings.direction, old_page.size());
  const int length = axis.Length();
  const int shift = static_cast<int>(progress * length + 0.5);
  const bool elastic_source = settings.first_option;
  const bool elastic_destination = settings.second_option;
  return MovePixels(old_page, new_page, [&](int x, int y, bool& from_new) {
    const int depth = axis.Depth(x, y);
    const int across = axis.Across(x, y);
    from_new = depth < shift;
    if (from_new) {
      return axis.PointAt(elastic_destination ? depth * length / shift : depth + length - shift,
                          across);
    }
    return axis.PointAt(elastic_source ? (depth - shift) * length / (length - shift) : depth,
                        across);
  });
}

}  // namespace orvessa::objects::transitions
