/*
 * Declares one frame function per transition family. TransitionFrame converts and resizes the
 * pages before calling them, and BitmapMaskFrame falls back on BlendFrame when its mask is null.
 */
#pragma once

#include <QImage>

#include "objects/transitions/page_transition.h"

// One function per transition; the pages come in one size and format, progress strictly
// between 0 and 1.
namespace orvessa::objects::transitions {

// The only family without settings: one weight for the whole page.
QImage BlendFrame(const QImage& old_page, const QImage& new_page, double progress);
// Block sizes of 0 or less become 40 wide, and a missing height takes the width.
QImage BlockFrame(const QImage& old_page, const QImage& new_page, double progress,
                  const TransitionSettings& settings);
QImage CircleFrame(const QImage& old_page, const QImage& new_page, double progress,
                   const TransitionSettings& settings);
QImage DiagonalFrame(const QImage& old_page, const QImage& new_page, double progress,
                     const TransitionSettings& settings);
QImage DripFrame(const QImage& old_page, const QImage& new_page, double progress,
                 const TransitionSettings& settings);
QImage InterlacedFrame(const QImage& old_page, const QImage& new_page, double progress,
                       const TransitionSettings& settings);
// The shift is progress times the travel length, rounded: 0.5 over 600 pixels gives 300.
QImage PushFrame(const QImage& old_page, const QImage& new_page, double progress,
                 const TransitionSettings& settings);
QImage RadialFrame(const QImage& old_page, const QImage& new_page, double progress,
                   const TransitionSettings& settings);
// Uses block_width as the roll's thickness, or 40 when it is not positive.
QImage RollFrame(const QImage& old_page, const QImage& new_page, double progress,
                 const TransitionSettings& settings);
QImage SlideFrame(const QImage& old_page, const QImage& new_page, double progress,
                  const TransitionSettings& settings);
QImage WaterfallFrame(const QImage& old_page, const QImage& new_page, double progress,
                      const TransitionSettings& settings);
QImage WipeFrame(const QImage& old_page, const QImage& new_page, double progress,
                 const TransitionSettings& settings);
// Scales the mask to the page, and pixels whose grey is below progress × 256 show the new page.
QImage BitmapMaskFrame(const QImage& old_page, const QImage& new_page, double progress,
                       const TransitionSettings& settings);

}  // namespace orvessa::objects::transitions
