#include "objects/transitions/transition_families.h"
#include "objects/transitions/transition_pixels.h"

namespace orvessa::objects::transitions {

// Lines as thick as the style (at least one pixel) come in turn from the entry edge and from
// the opposite one. Sub-style 0 moves both sets at once; any other moves the first set in the
// first half of the time and the second in the other.
QImage InterlacedFrame(const QImage& old_page, const QImage& new_page, double progress,
                       const TransitionSettings& settings) {
  const TravelAxis axis(settings.direction, old_page.size());
  const int thickness = settings.style > 0 ? settings.style : 1;
  const double length = axis.Length();
  const bool one_after_other = settings.sub_style != 0;
  return PickPixels(old_page, new_page, [&](int x, int y) {
    const bool first_set = (axis.Across(x, y) / thickness) % 2 == 0;
    const double depth = (axis.Depth(x, y) + 0.5) / length;
    if (!one_after_other) return (first_set ? depth : 1.0 - depth) < progress;
    return first_set ? depth < 2.0 * progress : 1.0 - depth < 2.0 * progress - 1.0;
  });
}

}  // namespace orvessa::objects::transitions
