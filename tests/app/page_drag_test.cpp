#include "app/page_drag.h"

#include <gtest/gtest.h>

namespace orvessa::app {
namespace {

// The page lies at (100, 50) on screen; the press is at (10, 10) on the page, (110, 60) on
// screen.
constexpr QPoint kOrigin(100, 50);
constexpr QPoint kPress(10, 10);

TEST(PageDragTest, TheDragStartsOnlyPastItsThreshold) {
  struct Case {
    const char* why;
    QPoint offset;  // of the cursor from the press
    bool starts;
  } cases[] = {
      {"5 across is not yet", {5, 0}, false},
      {"6 across starts", {6, 0}, true},
      {"6 to the left starts", {-6, 0}, true},
      {"5 down is not yet", {0, 5}, false},
      {"6 down starts", {0, 6}, true},
      {"6 up starts", {0, -6}, true},
      {"5 across and 5 down is not", {5, 5}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    PageDrag drag;
    drag.Press(kPress, true);
    const auto place = drag.Move(kOrigin + kPress + c.offset, kOrigin, kPress + c.offset);
    EXPECT_EQ(place.has_value(), c.starts);
    EXPECT_EQ(drag.Dragging(), c.starts);
    // Where it starts the window does not jump: it keeps its place under the cursor.
    if (place) {
      EXPECT_EQ(*place, kOrigin);
    }
  }
}

TEST(PageDragTest, TheWindowFollowsTheCursorUntilTheRelease) {
  PageDrag drag;
  drag.Press(kPress, true);
  ASSERT_TRUE(drag.Move({120, 60}, kOrigin, {20, 10}));
  EXPECT_EQ(drag.Move({150, 90}, kOrigin, {50, 40}), QPoint(130, 80));
  EXPECT_EQ(drag.Move({151, 91}, {130, 80}, {21, 11}), QPoint(131, 81));
  drag.Release();
  EXPECT_FALSE(drag.Dragging());
  EXPECT_FALSE(drag.Move({300, 300}, {131, 81}, {169, 219}));
}

TEST(PageDragTest, APressThatMayNotDragMovesNothing) {
  PageDrag drag;
  drag.Press(kPress, false);
  EXPECT_FALSE(drag.Move({300, 300}, kOrigin, {200, 250}));
  EXPECT_FALSE(drag.Dragging());
}

}  // namespace
}  // namespace orvessa::app
