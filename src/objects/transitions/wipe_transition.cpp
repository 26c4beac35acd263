#include "objects/transitions/transition_families.h"
#include "objects/transitions/transition_pixels.h"

namespace orvessa::objects::transitions {

// An edge crosses the page; with a band width the edge is a band that blends the two pages.
QImage WipeFrame(const QImage& old_page, const QImage& new_page, double progress,
                 const TransitionSettings& settings) {
  const TravelAxis axis(settings.direction, old_page.size());
  const int band = settings.block_width > 0 ? settings.block_width : 0;
  const double edge = progress * (axis.Length() + band) - band;
  if (band == 0) {
    return PickPixels(old_page, new_page,
                      [&](int x, int y) { return axis.Depth(x, y) + 0.5 < edge; });
  }
  return MixPixels(old_page, new_page, [&](int x, int y) {
    return static_cast<int>((edge + band - (axis.Depth(x, y) + 0.5)) * 256 / band);
  });
}

}  // namespace orvessa::objects::transitions
