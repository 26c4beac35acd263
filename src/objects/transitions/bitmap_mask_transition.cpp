#include <vector>

#include "objects/transitions/transition_families.h"
#include "objects/transitions/transition_pixels.h"

namespace orvessa::objects::transitions {

// The mask, stretched over the page, decides the order: its darkest parts turn first.
QImage BitmapMaskFrame(const QImage& old_page, const QImage& new_page, double progress,
                       const TransitionSettings& settings) {
  // A page whose mask picture could not be loaded still changes, by blending.
  if (settings.mask.isNull()) return BlendFrame(old_page, new_page, progress);
  const QImage mask = (settings.mask.size() == old_page.size()
                           ? settings.mask
                           : settings.mask.scaled(old_page.size(), Qt::IgnoreAspectRatio))
                          .convertToFormat(QImage::Format_Grayscale8);
  const int threshold = static_cast<int>(progress * 256);
  return PickPixels(old_page, new_page, [&mask, threshold](int x, int y) {
    return mask.constScanLine(y)[x] < threshold;
  });
}

}  // namespace orvessa::objects::transitions
