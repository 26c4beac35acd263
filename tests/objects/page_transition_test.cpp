/*
 * Tests TransitionFrame, which builds one frame between an old and a new page image from a
 * transition kind, a progress from 0 to 1 and settings such as direction, band width and options.
 * The probe pages come from transition_probes.h. As the blend and wipe checks show, they carry a
 * pixel's x in red and its y in green, and differ in blue: 0 on the old page, 255 on the new.
 * OriginOf and PageAt read back which page a frame pixel came from, and from where. The tests
 * check endpoints for every kind, then probe halfway frames of each family for where pixels were
 * taken from.
 */
#include "objects/transitions/page_transition.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "transition_probes.h"

namespace orvessa::objects {
namespace {

using Dir = TransitionDirection;

// Thirteen kinds, each run below in all four directions.
constexpr PageTransition kAll[] = {
    PageTransition::kBlend,     PageTransition::kBlock,     PageTransition::kCircle,
    PageTransition::kDiagonal,  PageTransition::kDrip,      PageTransition::kInterlaced,
    PageTransition::kPush,      PageTransition::kRadial,    PageTransition::kRoll,
    PageTransition::kSlide,     PageTransition::kWaterfall, PageTransition::kWipe,
    PageTransition::kBitmapMask};

TEST(PageTransitionTest, StartsWithTheOldPageEndsWithTheNewAndChangesBetween) {
  const QImage old_page = ProbePage(false);
  const QImage new_page = ProbePage(true);
  for (PageTransition transition : kAll) {
    for (Dir direction : {Dir::kUp, Dir::kDown, Dir::kLeft, Dir::kRight}) {
      SCOPED_TRACE(static_cast<int>(transition));
      SCOPED_TRACE(static_cast<int>(direction));
      const TransitionSettings settings = Moving(direction);
      // Progress 0 must give exactly the old page and progress 1 exactly the new. Halfway, the
      // frame must keep the size and differ from both.
      EXPECT_EQ(TransitionFrame(transition, old_page, new_page, 0.0, settings), old_page);
      EXPECT_EQ(TransitionFrame(transition, old_page, new_page, 1.0, settings), new_page);
      const QImage middle = TransitionFrame(transition, old_page, new_page, 0.5, settings);
      EXPECT_EQ(middle.size(), old_page.size());
      EXPECT_NE(middle, old_page);
      EXPECT_NE(middle, new_page);
    }
  }
}

TEST(PageTransitionTest, AnOldPageOfAnotherSizeIsSeenAtTheNewSize) {
  const QImage small_old = ProbePage(false).scaled(30, 20);
  const QImage frame =
      TransitionFrame(PageTransition::kWipe, small_old, ProbePage(true), 0.5, Moving(Dir::kRight));
  ASSERT_EQ(frame.size(), QSize(kPageWidth, kPageHeight));
  // A right-moving wipe enters from the left, so the top-left is new and the bottom-right, taken
  // from the scaled-up old page, is still old.
  EXPECT_EQ(PageAt(frame, kPageWidth - 1, kPageHeight - 1), Page::kOld);
  EXPECT_EQ(PageAt(frame, 0, 0), Page::kNew);
}

TEST(PageTransitionTest, BlendMixesTheTwoPagesEvenlyHalfway) {
  const QImage frame = Frame(PageTransition::kBlend, 0.5);
  for (QPoint point : {QPoint(0, 0), QPoint(60, 40), QPoint(119, 79)}) {
    const QRgb pixel = frame.pixel(point);
    // Both pages share red and green, so blending leaves the coordinates intact. Blue follows
    // progress: 0.5 × 255 ≈ 128 and 0.25 × 255 ≈ 64.
    EXPECT_NEAR(qBlue(pixel), 128, 1);
    EXPECT_EQ(qRed(pixel), point.x());
    EXPECT_EQ(qGreen(pixel), point.y());
  }
  EXPECT_NEAR(qBlue(Frame(PageTransition::kBlend, 0.25).pixel(10, 10)), 64, 1);
}

// A probe at a quarter of the way in from the edge the new page enters by, and one at three
// quarters.
struct EdgeProbes {
  Dir direction;
  QPoint near_entry;
  QPoint far_from_entry;
};

constexpr int kW = kPageWidth;
constexpr int kH = kPageHeight;
// The new page enters on the side opposite the direction's name: moving up, it enters at the
// bottom, so the near probe sits at 3/4 of the height.
const EdgeProbes kEdges[] = {
    {Dir::kUp, {kW / 2, 3 * kH / 4}, {kW / 2, kH / 4}},
    {Dir::kDown, {kW / 2, kH / 4}, {kW / 2, 3 * kH / 4}},
    {Dir::kLeft, {3 * kW / 4, kH / 2}, {kW / 4, kH / 2}},
    {Dir::kRight, {kW / 4, kH / 2}, {3 * kW / 4, kH / 2}},
};

TEST(PageTransitionTest, HalfwayTheUncoveringTransitionsHoldTheNewPageOnTheEntrySide) {
  for (PageTransition transition : {PageTransition::kWipe, PageTransition::kRoll}) {
    for (const EdgeProbes& edge : kEdges) {
      SCOPED_TRACE(static_cast<int>(transition));
      SCOPED_TRACE(static_cast<int>(edge.direction));
      TransitionSettings settings = Moving(edge.direction);
      settings.block_width = 10;
      const QImage frame = Frame(transition, 0.5, settings);
      // Uncovering transitions do not move pixels: near the entry the new page shows at the
      // probe's own place, and far from it the old page does.
      EXPECT_EQ(OriginOf(frame, edge.near_entry), (Origin{Page::kNew, edge.near_entry}));
      EXPECT_EQ(OriginOf(frame, edge.far_from_entry), (Origin{Page::kOld, edge.far_from_entry}));
    }
  }
}

TEST(PageTransitionTest, AWipeBandBlendsThePagesAtTheEdge) {
  TransitionSettings settings = Moving(Dir::kRight);
  settings.block_width = 20;
  // Halfway the band runs from 50 to 70, its middle on the page's: a ramp from new to old.
  const QImage frame = Frame(PageTransition::kWipe, 0.5, settings);
  EXPECT_EQ(qBlue(frame.pixel(49, 5)), 255);
  EXPECT_NEAR(qBlue(frame.pixel(60, 5)), 128, 8);
  EXPECT_EQ(qBlue(frame.pixel(70, 5)), 0);
  // Blue falls across the band, so pixels nearer the new side stay brighter.
  EXPECT_GT(qBlue(frame.pixel(55, 5)), qBlue(frame.pixel(65, 5)));
}

// Moving transitions: where each probe's pixel comes from halfway.
struct MoveCase {
  PageTransition transition;
  Dir direction;
  bool first_option;
  bool second_option;
  QPoint probe;
  Origin expected;
};

// Halfway, a push shifts by half the page: moving right, the probe at x 30 shows the new page's x
// 90, and the one at x 90 shows the old page's x 30.
const MoveCase kMoves[] = {
    // Push: the new page's far half comes in, the old page's entry half goes on.
    {PageTransition::kPush, Dir::kRight, false, false, {30, 10}, {Page::kNew, {90, 10}}},
    {PageTransition::kPush, Dir::kRight, false, false, {90, 10}, {Page::kOld, {30, 10}}},
    {PageTransition::kPush, Dir::kLeft, false, false, {90, 10}, {Page::kNew, {30, 10}}},
    {PageTransition::kPush, Dir::kLeft, false, false, {30, 10}, {Page::kOld, {90, 10}}},
    {PageTransition::kPush, Dir::kDown, false, false, {7, 20}, {Page::kNew, {7, 60}}},
    {PageTransition::kPush, Dir::kDown, false, false, {7, 60}, {Page::kOld, {7, 20}}},
    {PageTransition::kPush, Dir::kUp, false, false, {7, 60}, {Page::kNew, {7, 20}}},
    {PageTransition::kPush, Dir::kUp, false, false, {7, 20}, {Page::kOld, {7, 60}}},
    // Slide: the new page comes in the same way, the old one stays put.
    {PageTransition::kSlide, Dir::kRight, false, false, {30, 10}, {Page::kNew, {90, 10}}},
    {PageTransition::kSlide, Dir::kRight, false, false, {90, 10}, {Page::kOld, {90, 10}}},
    {PageTransition::kSlide, Dir::kUp, false, false, {7, 60}, {Page::kNew, {7, 20}}},
    {PageTransition::kSlide, Dir::kUp, false, false, {7, 20}, {Page::kOld, {7, 20}}},
    {PageTransition::kSlide, Dir::kLeft, false, false, {30, 10}, {Page::kOld, {30, 10}}},
    {PageTransition::kSlide, Dir::kDown, false, false, {7, 20}, {Page::kNew, {7, 60}}},
    // Elastic source: the old page squeezed into the half left to it.
    {PageTransition::kSlide, Dir::kRight, true, false, {90, 10}, {Page::kOld, {60, 10}}},
    {PageTransition::kSlide, Dir::kRight, true, false, {100, 10}, {Page::kOld, {80, 10}}},
    // Elastic destination: the whole new page stretched over its half.
    {PageTransition::kSlide, Dir::kRight, false, true, {30, 10}, {Page::kNew, {60, 10}}},
    {PageTransition::kSlide, Dir::kDown, false, true, {7, 10}, {Page::kNew, {7, 20}}},
    // Waterfall: the first stream has fallen halfway bringing the new page's lower half with
    // it; the last has hardly begun.
    {PageTransition::kWaterfall, Dir::kDown, false, false, {2, 20}, {Page::kNew, {2, 60}}},
    {PageTransition::kWaterfall, Dir::kDown, false, false, {117, 20}, {Page::kOld, {117, 20}}},
    {PageTransition::kWaterfall, Dir::kUp, false, false, {2, 60}, {Page::kNew, {2, 20}}},
    {PageTransition::kWaterfall, Dir::kRight, false, false, {30, 2}, {Page::kNew, {90, 2}}},
    {PageTransition::kWaterfall, Dir::kRight, false, false, {30, 77}, {Page::kOld, {30, 77}}},
    {PageTransition::kWaterfall, Dir::kLeft, false, false, {90, 2}, {Page::kNew, {30, 2}}},
};

TEST(PageTransitionTest, HalfwayTheMovingTransitionsTakeEachPixelFromItsPlace) {
  for (const MoveCase& move : kMoves) {
    SCOPED_TRACE(testing::Message()
                 << static_cast<int>(move.transition) << " dir " << static_cast<int>(move.direction)
                 << " probe " << move.probe.x() << "," << move.probe.y());
    TransitionSettings settings = Moving(move.direction);
    settings.first_option = move.first_option;
    settings.second_option = move.second_option;
    EXPECT_EQ(OriginOf(Frame(move.transition, 0.5, settings), move.probe), move.expected);
  }
}

TEST(PageTransitionTest, TheRollCarriesTheNewPageOrWithUnrollTheOldOne) {
  TransitionSettings settings = Moving(Dir::kDown);
  settings.block_width = 20;
  // Halfway the roll lies between depths 30 and 50.
  const QPoint in_roll(10, 40);
  // With block_width 20 the roll is a band centred at depth 40. Normally it shows the new page;
  // with second_option it shows the old one.
  EXPECT_EQ(OriginOf(Frame(PageTransition::kRoll, 0.5, settings), in_roll).page, Page::kNew);
  settings.second_option = true;
  EXPECT_EQ(OriginOf(Frame(PageTransition::kRoll, 0.5, settings), in_roll).page, Page::kOld);

  settings.second_option = false;
  const QImage flat = Frame(PageTransition::kRoll, 0.5, settings);
  settings.first_option = true;
  const QImage shaded = Frame(PageTransition::kRoll, 0.5, settings);
  // 3-D darkens the roll near its rim, and only the roll.
  EXPECT_LT(qBlue(shaded.pixel(10, 31)), qBlue(flat.pixel(10, 31)));
  EXPECT_EQ(shaded.pixel(10, 10), flat.pixel(10, 10));
}

// Scans every line across the page from the entry edge. Each line must start new and end old, and
// its reach counts the new pixels before the first old one.
TEST(PageTransitionTest, HalfwayEveryDripHasStartedAndNoneHasArrived) {
  for (const EdgeProbes& edge : kEdges) {
    SCOPED_TRACE(static_cast<int>(edge.direction));
    const QImage frame = Frame(PageTransition::kDrip, 0.5, Moving(edge.direction));
    const bool vertical = edge.direction == Dir::kUp || edge.direction == Dir::kDown;
    const int breadth = vertical ? kW : kH;
    const int last = (vertical ? kH : kW) - 1;
    const bool from_far_end = edge.direction == Dir::kUp || edge.direction == Dir::kLeft;
    std::set<int> reaches;
    for (int across = 0; across < breadth; ++across) {
      const auto at = [&](int depth) {
        // For up and left, the entry edge is the far end, so depth is counted back from the last
        // pixel.
        const int along = from_far_end ? last - depth : depth;
        return vertical ? PageAt(frame, across, along) : PageAt(frame, along, across);
      };
      EXPECT_EQ(at(0), Page::kNew);
      EXPECT_EQ(at(last), Page::kOld);
      int reach = 0;
      while (at(reach) == Page::kNew) ++reach;
      reaches.insert(reach);
    }
    // Drops run at times of their own: not one straight edge.
    EXPECT_GT(reaches.size(), 3u);
  }
}

TEST(PageTransitionTest, InterlacedLinesComeFromOppositeEdges) {
  for (const EdgeProbes& edge : kEdges) {
    SCOPED_TRACE(static_cast<int>(edge.direction));
    TransitionSettings settings = Moving(edge.direction);
    settings.style = 2;  // lines two pixels thick
    const QImage frame = Frame(PageTransition::kInterlaced, 0.5, settings);
    const bool vertical = edge.direction == Dir::kUp || edge.direction == Dir::kDown;
    // Lines 0 and 1 are the first set, 2 and 3 the second.
    const QPoint second_line = vertical ? QPoint(2, 0) : QPoint(0, 2);
    for (int line : {0, 1}) {
      const QPoint first_line_shift = vertical ? QPoint(line, 0) : QPoint(0, line);
      const QPoint near =
          (vertical ? QPoint(0, edge.near_entry.y()) : QPoint(edge.near_entry.x(), 0)) +
          first_line_shift;
      const QPoint far =
          (vertical ? QPoint(0, edge.far_from_entry.y()) : QPoint(edge.far_from_entry.x(), 0)) +
          first_line_shift;
      // The first set enters from the entry side and the second from the opposite side, so each
      // covers its own half by halfway.
      EXPECT_EQ(PageAt(frame, near.x(), near.y()), Page::kNew);
      EXPECT_EQ(PageAt(frame, far.x(), far.y()), Page::kOld);
      const QPoint near2 = near + second_line;
      const QPoint far2 = far + second_line;
      EXPECT_EQ(PageAt(frame, near2.x(), near2.y()), Page::kOld);
      EXPECT_EQ(PageAt(frame, far2.x(), far2.y()), Page::kNew);
    }
  }
}

TEST(PageTransitionTest, InterlacedSubStyleMovesTheSecondSetAfterTheFirst) {
  TransitionSettings settings = Moving(Dir::kRight);
  settings.sub_style = 1;
  const QImage frame = Frame(PageTransition::kInterlaced, 0.5, settings);
  for (int x : {0, 60, 119}) {
    // With sub_style 1, row 0 of the first set is all new by halfway while row 1 has not begun. At
    // 0.75, row 1 is new at x 100 but still old at x 20, so the second set runs after the first
    // and enters from the right.
    EXPECT_EQ(PageAt(frame, x, 0), Page::kNew);
    EXPECT_EQ(PageAt(frame, x, 1), Page::kOld);
  }
  const QImage three_quarters = Frame(PageTransition::kInterlaced, 0.75, settings);
  EXPECT_EQ(PageAt(three_quarters, 100, 1), Page::kNew);
  EXPECT_EQ(PageAt(three_quarters, 20, 1), Page::kOld);
}

TEST(PageTransitionTest, TheRandomChoiceStaysWithinTheFirstTwelve) {
  // A fixed seed keeps the draws the same on every run. 2000 draws must stay in 1..12 and hit all
  // twelve values.
  std::mt19937 random(7);
  std::set<PageTransition> seen;
  for (int draw = 0; draw < 2000; ++draw) {
    const PageTransition transition = RandomPageTransition(random);
    ASSERT_GE(static_cast<int>(transition), 1);
    ASSERT_LE(static_cast<int>(transition), 12);
    seen.insert(transition);
  }
  EXPECT_EQ(seen.size(), 12u);
}

TEST(PageTransitionTest, DirectionDigitsBeyondThreeCountAsUp) {
  EXPECT_EQ(TransitionDirectionOfDigit(3), Dir::kRight);
  EXPECT_EQ(TransitionDirectionOfDigit(1), Dir::kDown);
  EXPECT_EQ(TransitionDirectionOfDigit(7), Dir::kUp);
  // Negative digits count as up too.
  EXPECT_EQ(TransitionDirectionOfDigit(-1), Dir::kUp);
}

}  // namespace
}  // namespace orvessa::objects
