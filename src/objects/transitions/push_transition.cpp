#include "objects/transitions/transition_families.h"
#include "objects/transitions/transition_pixels.h"

namespace orvessa::objects::transitions {

// The new page comes in by the entry edge and pushes the old one out by the far edge.
QImage PushFrame(const QImage& old_page, const QImage& new_page, double progress,
                 const TransitionSettings& settings) {
  const TravelAxis axis(settings.direction, old_page.size());
  const int length = axis.Length();
  const int shift = static_cast<int>(progress * length + 0.5);
  return MovePixels(old_page, new_page, [&](int x, int y, bool& from_new) {
    const int depth = axis.Depth(x, y);
    from_new = depth < shift;
    return axis.PointAt(from_new ? depth + length - shift : depth - shift, axis.Across(x, y));
  });
}

}  // namespace orvessa::objects::transitions
