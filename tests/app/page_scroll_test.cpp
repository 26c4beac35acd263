/*
 * Tests page scrolling in two stages. First it checks the layout function that decides, for a 200
 * × 100 page, which bars show and what their ranges and viewport are. Then it checks a real
 * TKVForm with one label placed past its right edge. The fixture shows the form before each test,
 * so every bar switch acts on a visible page. Settle must run after objects move, appear or hide,
 * because the tests expect the range to catch up only at the next turn of the event loop. Page
 * coordinates are expected to stay fixed while widget positions shift by the scroll offset.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QScrollBar>

#include "app/page_coordinates.h"
#include "app/scroll_bar_layout.h"
#include "app/tkv_form.h"
#include "no_page_events.h"

namespace orvessa::app {
namespace {

// Thickness of each bar in pixels. The viewport expectation subtracts it once for each bar that is
// shown.
constexpr int kBar = 10;

TEST(ScrollBarLayout, BarsShowOnlyWhenTheObjectsReachPastTheEdge) {
  struct Case {
    const char* why;
    QPoint extent;
    bool horizontal_on, vertical_on;
    bool horizontal_shown, vertical_shown;
    QPoint maximum;
  } cases[] = {
      {"everything fits", {200, 100}, true, true, false, false, {0, 0}},
      {"too wide", {300, 50}, true, true, true, false, {100, 0}},
      {"too wide, but the bar is off", {300, 50}, false, true, false, false, {0, 0}},
      {"too tall", {50, 160}, true, true, false, true, {0, 60}},
      // The horizontal bar takes 10 rows, so 95 no longer fits in 90.
      {"a wide page's bar brings the other", {300, 95}, true, true, true, true, {110, 5}},
      {"the other bar stays off when switched off", {300, 95}, true, false, true, false, {100, 0}},
      {"a tall page's bar brings the other", {195, 160}, true, true, true, true, {5, 70}},
      {"exactly as wide as the page", {200, 100}, true, false, false, false, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const ScrollBarLayout layout =
        LayOutScrollBars(QSize(200, 100), c.extent, c.horizontal_on, c.vertical_on, kBar);
    EXPECT_EQ(layout.horizontal_shown, c.horizontal_shown);
    EXPECT_EQ(layout.vertical_shown, c.vertical_shown);
    // The maximum is the extent minus the viewport. For {300, 95} both bars show and the viewport
    // is 190 × 90, so the maximum is {110, 5}.
    EXPECT_EQ(layout.maximum, c.maximum);
    EXPECT_EQ(layout.viewport,
              QSize(200 - (c.vertical_shown ? kBar : 0), 100 - (c.horizontal_shown ? kBar : 0)));
  }
}

// A 200 × 100 page with one object reaching 150 pixels past its right edge.
class PageScrollTest : public testing::Test {
 protected:
  // The label at x 300, 50 wide, reaches x 350. That is 150 past the 200-wide client area, which
  // is where the horizontal maximum of 150 comes from.
  PageScrollTest() : form_(2, events_), object_(new QLabel("x", &form_)) {
    form_.SetSizeable(false);
    form_.SetClientSize(200, 100);
    object_->setGeometry(300, 40, 50, 20);
    form_.show();
  }

  // The range follows the objects at the next turn of the event loop.
  static void Settle() { QCoreApplication::processEvents(); }

  QScrollBar* Horizontal() const {
    return form_.Scroller() ? form_.Scroller()->ShownHorizontalBar() : nullptr;
  }
  QScrollBar* Vertical() const {
    return form_.Scroller() ? form_.Scroller()->ShownVerticalBar() : nullptr;
  }

  NoPageEvents events_;
  TKVForm form_;
  QLabel* object_;
};

TEST_F(PageScrollTest, ScrollingMovesTheObjectsButNotTheirPageCoordinates) {
  form_.SetHorizontalScrollBar(true);
  ASSERT_NE(Horizontal(), nullptr);
  EXPECT_EQ(Vertical(), nullptr);
  EXPECT_EQ(Horizontal()->maximum(), 150);
  // The test expects the bar's last row to be the form's own last row.
  EXPECT_EQ(Horizontal()->geometry().bottom(), form_.height() - 1);

  Horizontal()->setValue(120);
  EXPECT_EQ(form_.ScrollOffset(), QPoint(120, 0));
  // The widget position is the page position minus the offset: 300 − 120 = 180 across, with no
  // change down.
  EXPECT_EQ(object_->pos(), QPoint(180, 40));
  EXPECT_EQ(PagePosition(*object_), QPoint(300, 40));

  // A script placing the object while the page is scrolled gives page coordinates.
  MoveOnPage(*object_, QPoint(250, 10));
  // MoveOnPage takes away the current offset of 120: 250 − 120 = 130 across, and 10 down is kept
  // as given.
  EXPECT_EQ(object_->pos(), QPoint(130, 10));
  // The range follows the object, and the page scrolls back to its new end.
  Settle();
  // The label now reaches 250 + 50 = 300, so the maximum drops to 300 − 200 = 100. The old offset
  // of 120 is expected to come down to that 100.
  EXPECT_EQ(Horizontal()->maximum(), 100);
  EXPECT_EQ(form_.ScrollOffset(), QPoint(100, 0));
  EXPECT_EQ(PagePosition(*object_), QPoint(250, 10));
}

TEST_F(PageScrollTest, SwitchingTheBarOffScrollsBackToTheOrigin) {
  form_.SetHorizontalScrollBar(true);
  Horizontal()->setValue(150);
  form_.SetHorizontalScrollBar(false);
  EXPECT_EQ(Horizontal(), nullptr);
  EXPECT_EQ(form_.ScrollOffset(), QPoint(0, 0));
  // With the bar gone and the offset at zero, the widget sits at its page position again.
  EXPECT_EQ(object_->pos(), QPoint(300, 40));
}

TEST_F(PageScrollTest, TheRangeFollowsObjectsShownHiddenAndAdded) {
  form_.SetVerticalScrollBar(true);
  EXPECT_EQ(Vertical(), nullptr) << "nothing is below the bottom edge";
  auto* low = new QLabel("y", &form_);
  low->setGeometry(10, 180, 20, 20);
  low->show();
  Settle();
  ASSERT_NE(Vertical(), nullptr);
  // The new label reaches 180 + 20 = 200, which is 100 past the 100-high page, so the maximum is
  // 100.
  EXPECT_EQ(Vertical()->maximum(), 100);
  low->hide();
  Settle();
  EXPECT_EQ(Vertical(), nullptr);
}

TEST_F(PageScrollTest, BarsStayOverObjectsBroughtToTheFront) {
  form_.SetHorizontalScrollBar(true);
  auto* cover = new QLabel(&form_);
  cover->setGeometry(0, 0, 200, 100);
  cover->show();
  cover->raise();
  const QPoint on_bar = Horizontal()->geometry().center();
  // The cover fills the whole client area and is raised afterwards. childAt at the bar's centre
  // must still find the bar, not the cover.
  EXPECT_EQ(form_.childAt(on_bar), Horizontal());
}

TEST_F(PageScrollTest, APageThatNeverScrollsHasNoScroller) {
  form_.SetHorizontalScrollBar(false);
  form_.SetVerticalScrollBar(false);
  // With both bars off no scroller exists at all, and page and widget positions coincide.
  EXPECT_EQ(form_.Scroller(), nullptr);
  EXPECT_EQ(PagePosition(*object_), QPoint(300, 40));
}

}  // namespace
}  // namespace orvessa::app
