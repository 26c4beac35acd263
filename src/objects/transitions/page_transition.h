#pragma once

#include <QImage>
#include <random>

namespace orvessa::objects {

// The page transitions by their number in the page record.
enum class PageTransition {
  kNone = 0,
  kBlend = 1,
  kBlock,
  kCircle,
  kDiagonal,
  kDrip,
  kInterlaced,
  kPush,
  kRadial,
  kRoll,
  kSlide,
  kWaterfall,
  kWipe,
  kBitmapMask,
};

// The number that asks for a transition chosen anew on every showing.
inline constexpr int kRandomTransitionNumber = 14;

// The way the new page moves in: the direction its edge travels.
enum class TransitionDirection { kUp = 0, kDown = 1, kLeft = 2, kRight = 3 };

// What a page record says about its transition. The two option switches mean puzzle and dual
// for the block transition, 3-D and unroll for the roll, elastic source and elastic destination
// for the slide.
struct TransitionSettings {
  TransitionDirection direction = TransitionDirection::kUp;
  bool first_option = false;
  bool second_option = false;
  int style = 0;
  int sub_style = 0;
  int block_width = 0;  // also the roll's size and the wipe's band width
  int block_height = 0;
  QImage mask;  // the bitmap-mask transition's picture; dark parts come first
};

// One frame of a transition from `old_page` to `new_page` (the same size) at `progress` from
// 0 (all old) to 1 (all new). Pure: the same arguments give the same frame.
QImage TransitionFrame(PageTransition transition, const QImage& old_page, const QImage& new_page,
                       double progress, const TransitionSettings& settings);

// The transition of a random showing: one of the first twelve (never the bitmap mask, which
// needs a picture of the page's own).
PageTransition RandomPageTransition(std::mt19937& random);

// The direction digit of the record; digits the format leaves open count as up.
TransitionDirection TransitionDirectionOfDigit(int digit);

}  // namespace orvessa::objects
