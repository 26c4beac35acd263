/*
 * Cross-fades the pages with one weight for every pixel.
 */
#include "objects/transitions/transition_families.h"
#include "objects/transitions/transition_pixels.h"

namespace orvessa::objects::transitions {

QImage BlendFrame(const QImage& old_page, const QImage& new_page, double progress) {
  // Rounded to the nearest 256th: progress 0.3 gives 76.8 + 0.5, so 77.
  const int weight = static_cast<int>(progress * 256 + 0.5);
  return MixPixels(old_page, new_page, [weight](int, int) { return weight; });
}

}  // namespace orvessa::objects::transitions
