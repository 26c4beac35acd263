/*
 * Turns a page record's transition into frames. TransitionFrame handles the start and end itself,
 * brings both pages to one premultiplied format at the new page's size, then hands them to the
 * family function. RandomPageTransition and TransitionDirectionOfDigit map record numbers onto the
 * enums.
 */
#include "objects/transitions/page_transition.h"

#include "objects/transitions/transition_families.h"

namespace orvessa::objects {
namespace {

// Gives both pages the one format the family functions require.
QImage Prepared(const QImage& page) {
  return page.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

QImage TransitionFrame(PageTransition transition, const QImage& old_page, const QImage& new_page,
                       double progress, const TransitionSettings& settings) {
  using namespace transitions;
  // kNone shows the new page at once, even at progress 0, since it is tested before the start
  // case.
  if (progress >= 1.0 || transition == PageTransition::kNone) return new_page;
  // From here on progress lies strictly between 0 and 1, as the family functions expect.
  if (progress <= 0.0) return old_page;
  const QImage fresh = Prepared(new_page);
  // The old page may be of another size (a window that changed): it is seen at the new size.
  const QImage stale = Prepared(old_page.size() == new_page.size()
                                    ? old_page
                                    : old_page.scaled(new_page.size(), Qt::IgnoreAspectRatio));
  switch (transition) {
    case PageTransition::kNone:
      break;
    case PageTransition::kBlend:
      return BlendFrame(stale, fresh, progress);
    case PageTransition::kBlock:
      return BlockFrame(stale, fresh, progress, settings);
    case PageTransition::kCircle:
      return CircleFrame(stale, fresh, progress, settings);
    case PageTransition::kDiagonal:
      return DiagonalFrame(stale, fresh, progress, settings);
    case PageTransition::kDrip:
      return DripFrame(stale, fresh, progress, settings);
    case PageTransition::kInterlaced:
      return InterlacedFrame(stale, fresh, progress, settings);
    case PageTransition::kPush:
      return PushFrame(stale, fresh, progress, settings);
    case PageTransition::kRadial:
      return RadialFrame(stale, fresh, progress, settings);
    case PageTransition::kRoll:
      return RollFrame(stale, fresh, progress, settings);
    case PageTransition::kSlide:
      return SlideFrame(stale, fresh, progress, settings);
    case PageTransition::kWaterfall:
      return WaterfallFrame(stale, fresh, progress, settings);
    case PageTransition::kWipe:
      return WipeFrame(stale, fresh, progress, settings);
    case PageTransition::kBitmapMask:
      return BitmapMaskFrame(stale, fresh, progress, settings);
  }
  // Only a value outside the enumerators gets here, and it shows the new page.
  return new_page;
}

// kBlend to kWipe are the consecutive values 1 to 12, so the pick never gives kNone or
// kBitmapMask.
PageTransition RandomPageTransition(std::mt19937& random) {
  std::uniform_int_distribution<int> pick(static_cast<int>(PageTransition::kBlend),
                                          static_cast<int>(PageTransition::kWipe));
  return static_cast<PageTransition>(pick(random));
}

TransitionDirection TransitionDirectionOfDigit(int digit) {
  // Digits 0 to 3 equal the enumerator values: 2 gives kLeft, while 7 or -1 give kUp.
  if (digit < 0 || digit > 3) return TransitionDirection::kUp;
  return static_cast<TransitionDirection>(digit);
}

}  // namespace orvessa::objects
