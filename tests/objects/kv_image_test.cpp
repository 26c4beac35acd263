/*
 * Checks ImageDestRect, which places a picture in a 100 x 50 control under the stretch,
 * proportional and centre switches.
 */
#include "objects/kv_image.h"

#include <gtest/gtest.h>

namespace orvessa::objects {
namespace {

TEST(ImageDestRect, StretchProportionalAndCentre) {
  const QSize client(100, 50);
  struct Case {
    QSize picture;
    bool stretch, proportional, center;
    QRect expected;
    const char* why;
  } cases[] = {
      {{40, 20}, false, false, false, {0, 0, 40, 20}, "own size at the corner"},
      {{40, 20}, false, false, true, {30, 15, 40, 20}, "centred"},
      {{40, 20}, true, false, false, {0, 0, 100, 50}, "stretched over the control"},
      {{40, 20}, false, true, false, {0, 0, 40, 20}, "proportional never grows alone"},
      {{40, 10}, true, true, false, {0, 0, 100, 25}, "grows to the width"},
      {{200, 50}, false, true, true, {0, 12, 100, 25}, "shrinks, centred"},
      {{30, 60}, false, true, false, {0, 0, 25, 50}, "tall: the height decides"},
      {{90, 60}, true, true, false, {0, 0, 75, 50}, "wide but the height overflows"},
  };
  // Proportional uses the smaller ratio: 200 x 50 gives min(0.5, 1), so 100 x 25, centred at y (50
  // - 25) / 2 = 12; 90 x 60 stretched gives min(1.11, 0.83), so 75 x 50.
  for (const auto& c : cases) {
    EXPECT_EQ(ImageDestRect(c.picture, client, c.stretch, c.proportional, c.center), c.expected)
        << c.why;
  }
}

}  // namespace
}  // namespace orvessa::objects
