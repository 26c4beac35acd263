/*
 * Checks the spatial patterns of page transitions by rendering frames with Frame at a given
 * progress and asking PageAt whether a point shows the old or the new page. Block transitions are
 * read through BlockMap as a 6 × 4 grid of characters. Circle, diagonal and radial transitions are
 * probed at chosen points, and the bitmap mask is checked by the brightness order in which it
 * turns. Most cases are table-driven, with SCOPED_TRACE naming the failing entry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "objects/transitions/page_transition.h"
#include "transition_probes.h"

namespace orvessa::objects {
namespace {

// kBlock divides the probe page exactly into 6 columns and 4 rows, which makes the page 120 × 80.
constexpr int kBlock = 20;  // a 6 × 4 grid of blocks on the probe pages
constexpr int kColumns = kPageWidth / kBlock;
constexpr int kRows = kPageHeight / kBlock;

// Each block as 'N' (all new), 'o' (all old) or '?' (mixed), row by row.
std::vector<std::string> BlockMap(const QImage& frame) {
  std::vector<std::string> map;
  for (int row = 0; row < kRows; ++row) {
    std::string line;
    for (int column = 0; column < kColumns; ++column) {
      int new_pixels = 0;
      for (int y = row * kBlock; y < (row + 1) * kBlock; ++y) {
        for (int x = column * kBlock; x < (column + 1) * kBlock; ++x) {
          new_pixels += PageAt(frame, x, y) == Page::kNew;
        }
      }
      // A block is 'N' only when all 400 of its pixels show the new page, and 'o' only when none
      // do.
      line += new_pixels == 0 ? 'o' : new_pixels == kBlock * kBlock ? 'N' : '?';
    }
    map.push_back(line);
  }
  return map;
}

// style, sub_style, puzzle and dual fill the TransitionSettings fields set from them below;
// halfway is the expected BlockMap at progress 0.5.
struct BlockCase {
  const char* name;
  int style;
  int sub_style;
  bool puzzle;
  bool dual;
  std::vector<std::string> halfway;
};

// Each map has 12 of the 24 blocks turned: rows fill from the top, reversed from the bottom,
// columns from the left, puzzle in a checkerboard, and dual from top and bottom at once.
const BlockCase kBlockCases[] = {
    {"rows", 1, 0, false, false, {"NNNNNN", "NNNNNN", "oooooo", "oooooo"}},
    {"rows reversed", 1, 1, false, false, {"oooooo", "oooooo", "NNNNNN", "NNNNNN"}},
    {"columns", 2, 0, false, false, {"NNNooo", "NNNooo", "NNNooo", "NNNooo"}},
    {"puzzle", 1, 0, true, false, {"NoNoNo", "oNoNoN", "NoNoNo", "oNoNoN"}},
    {"dual", 1, 0, false, true, {"NNNNNN", "oooooo", "oooooo", "NNNNNN"}},
};

TEST(TransitionPatternsTest, HalfwayHalfTheBlocksHaveTurnedInTheOrderOfTheStyle) {
  for (const BlockCase& block : kBlockCases) {
    SCOPED_TRACE(block.name);
    TransitionSettings settings;
    settings.block_width = settings.block_height = kBlock;
    settings.style = block.style;
    settings.sub_style = block.sub_style;
    settings.first_option = block.puzzle;
    settings.second_option = block.dual;
    EXPECT_EQ(BlockMap(Frame(PageTransition::kBlock, 0.5, settings)), block.halfway);
  }
}

// Default settings give a shuffled order. Halfway, no block may be partly turned and exactly 12
// must be new, in an order that differs from plain rows. A second render must match the first, and
// every block new at 0.5 must still be new at 0.75.
TEST(TransitionPatternsTest, TheShuffledBlocksTurnWholeAndInASteadyOrder) {
  TransitionSettings settings;
  settings.block_width = settings.block_height = kBlock;
  const std::vector<std::string> halfway = BlockMap(Frame(PageTransition::kBlock, 0.5, settings));
  int turned = 0;
  for (const std::string& line : halfway) {
    EXPECT_EQ(line.find('?'), std::string::npos);
    for (char block : line) turned += block == 'N';
  }
  EXPECT_EQ(turned, kColumns * kRows / 2);
  EXPECT_NE(halfway, (std::vector<std::string>{"NNNNNN", "NNNNNN", "oooooo", "oooooo"}));
  EXPECT_EQ(BlockMap(Frame(PageTransition::kBlock, 0.5, settings)), halfway);
  // Blocks that have turned stay turned.
  const std::vector<std::string> later = BlockMap(Frame(PageTransition::kBlock, 0.75, settings));
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      if (halfway[row][column] == 'N') {
        EXPECT_EQ(later[row][column], 'N');
      }
    }
  }
}

TEST(TransitionPatternsTest, BlocksOfTheirOwnHeightAndThePartBlocksAtTheRim) {
  TransitionSettings settings;
  settings.style = 1;
  settings.block_width = 50;   // 3 columns, the last 20 wide
  settings.block_height = 40;  // 2 rows
  // Halfway through the rows style the top row has turned. (119, 39) lies in the 20-wide part
  // block at the right end of that row, and (0, 40) is the first pixel of the second row.
  const QImage frame = Frame(PageTransition::kBlock, 0.5, settings);
  EXPECT_EQ(PageAt(frame, 119, 39), Page::kNew);
  EXPECT_EQ(PageAt(frame, 0, 40), Page::kOld);
}

// A point on the way to the bottom-right corner, its distance from the centre a share of the
// half diagonal.
QPoint AtRadius(double share) {
  // The offset direction (0.8, 0.6) has length 1, so the point lies share × half diagonal from the
  // centre. On the 120 × 80 page the half diagonal is about 72.1, and share 0.5 gives (88, 61).
  const double radius = std::hypot(kPageWidth / 2.0, kPageHeight / 2.0);
  return {kPageWidth / 2 + static_cast<int>(share * radius * 0.8),
          kPageHeight / 2 + static_cast<int>(share * radius * 0.6)};
}

struct RingCase {
  int style;
  int rings;
  std::vector<std::pair<double, Page>> probes;  // radius share → page halfway
};

const RingCase kRings[] = {
    {0, 0, {{0.1, Page::kNew}, {0.4, Page::kNew}, {0.6, Page::kOld}, {0.9, Page::kOld}}},
    {0, 1, {{0.1, Page::kNew}, {0.6, Page::kOld}}},
    {1, 0, {{0.1, Page::kOld}, {0.4, Page::kOld}, {0.6, Page::kNew}, {0.9, Page::kNew}}},
    {0, 2, {{0.1, Page::kNew}, {0.35, Page::kOld}, {0.6, Page::kNew}, {0.85, Page::kOld}}},
    {1, 2, {{0.1, Page::kOld}, {0.4, Page::kNew}, {0.6, Page::kOld}, {0.9, Page::kNew}}},
};

TEST(TransitionPatternsTest, HalfwayEachRingIsHalfFilledFromTheSideOfItsStyle) {
  for (const RingCase& ring : kRings) {
    SCOPED_TRACE(testing::Message() << "style " << ring.style << " rings " << ring.rings);
    TransitionSettings settings;
    settings.style = ring.style;
    settings.sub_style = ring.rings;
    const QImage frame = Frame(PageTransition::kCircle, 0.5, settings);
    for (const auto& [share, page] : ring.probes) {
      SCOPED_TRACE(share);
      const QPoint point = AtRadius(share);
      EXPECT_EQ(PageAt(frame, point.x(), point.y()), page);
    }
  }
}

struct CornerCase {
  int style;
  QPoint first;  // the corner the edge starts from
  QPoint last;
};

// first and last sit 2 pixels inside opposite corners of the 120 × 80 page; style 9 starts from
// the same corner as style 0.
const CornerCase kCorners[] = {
    {0, {2, 2}, {117, 77}}, {1, {117, 2}, {2, 77}}, {2, {2, 77}, {117, 2}},
    {3, {117, 77}, {2, 2}}, {9, {2, 2}, {117, 77}},
};

TEST(TransitionPatternsTest, HalfwayTheDiagonalHasCoveredTheTriangleOfItsCorner) {
  for (const CornerCase& corner : kCorners) {
    SCOPED_TRACE(corner.style);
    TransitionSettings settings;
    settings.style = corner.style;
    const QImage frame = Frame(PageTransition::kDiagonal, 0.5, settings);
    EXPECT_EQ(PageAt(frame, corner.first.x(), corner.first.y()), Page::kNew);
    EXPECT_EQ(PageAt(frame, corner.last.x(), corner.last.y()), Page::kOld);
    // The other two corners lie on the edge's way halfway: one on each side of it at 0.4/0.6.
    const QImage before = Frame(PageTransition::kDiagonal, 0.4, settings);
    const QImage after = Frame(PageTransition::kDiagonal, 0.6, settings);
    // side takes first's x and last's y, which is one of the two remaining corners, for example
    // (2, 77) for style 0.
    const QPoint side(corner.first.x(), corner.last.y());
    EXPECT_EQ(PageAt(before, side.x(), side.y()), Page::kOld);
    EXPECT_EQ(PageAt(after, side.x(), side.y()), Page::kNew);
  }
}

TEST(TransitionPatternsTest, DiagonalStripesEachCoverTheirOwnTriangle) {
  TransitionSettings settings;
  settings.sub_style = 2;
  // The probes run along the top-left to bottom-right diagonal at depths 0.05, 0.4, 0.6 and 0.9 of
  // (120, 80).
  const QImage frame = Frame(PageTransition::kDiagonal, 0.5, settings);
  // Stripe one covers depths up to 0.25 and 0.5 to 0.75 halfway.
  EXPECT_EQ(PageAt(frame, 6, 4), Page::kNew);
  EXPECT_EQ(PageAt(frame, 48, 32), Page::kOld);
  EXPECT_EQ(PageAt(frame, 72, 48), Page::kNew);
  EXPECT_EQ(PageAt(frame, 108, 72), Page::kOld);
}

struct BladeCase {
  int style;
  int blades;
  Page top_right, bottom_right, bottom_left, top_left;
};

// With one blade, style 0 has swept the right half by 0.5 and style 1 the left half. With two
// blades each sweeps a quarter, so opposite quadrants have turned.
const BladeCase kBlades[] = {
    {0, 1, Page::kNew, Page::kNew, Page::kOld, Page::kOld},
    {1, 1, Page::kOld, Page::kOld, Page::kNew, Page::kNew},
    {0, 2, Page::kNew, Page::kOld, Page::kNew, Page::kOld},
    {1, 2, Page::kOld, Page::kNew, Page::kOld, Page::kNew},
};

TEST(TransitionPatternsTest, HalfwayTheBladesHaveSweptHalfTheirSector) {
  for (const BladeCase& blade : kBlades) {
    SCOPED_TRACE(testing::Message() << "style " << blade.style << " blades " << blade.blades);
    TransitionSettings settings;
    settings.style = blade.style;
    settings.sub_style = blade.blades;
    const QImage frame = Frame(PageTransition::kRadial, 0.5, settings);
    // The four probes are one point in each quadrant around the centre (60, 40).
    EXPECT_EQ(PageAt(frame, 90, 20), blade.top_right);
    EXPECT_EQ(PageAt(frame, 90, 60), blade.bottom_right);
    EXPECT_EQ(PageAt(frame, 30, 60), blade.bottom_left);
    EXPECT_EQ(PageAt(frame, 30, 20), blade.top_left);
  }
}

TEST(TransitionPatternsTest, TheMaskTurnsItsDarkPartsFirst) {
  // Three stripes stretched over the page: black, mid grey, white.
  QImage mask(3, 1, QImage::Format_RGB32);
  mask.setPixel(0, 0, qRgb(0, 0, 0));
  mask.setPixel(1, 0, qRgb(100, 100, 100));
  mask.setPixel(2, 0, qRgb(255, 255, 255));
  TransitionSettings settings;
  settings.mask = mask;
  struct Probe {
    double progress;
    Page black, grey, white;
  };
  // The stretched mask splits the page into thirds at x 40 and 80, probed at x 10, 60 and 110.
  // Grey at 100 of 255, about 0.39, has turned by 0.5 but not by 0.1, and white is still old at
  // 0.75.
  for (const Probe& probe : {Probe{0.1, Page::kNew, Page::kOld, Page::kOld},
                             Probe{0.5, Page::kNew, Page::kNew, Page::kOld},
                             Probe{0.75, Page::kNew, Page::kNew, Page::kOld}}) {
    SCOPED_TRACE(probe.progress);
    const QImage frame = Frame(PageTransition::kBitmapMask, probe.progress, settings);
    EXPECT_EQ(PageAt(frame, 10, 40), probe.black);
    EXPECT_EQ(PageAt(frame, 60, 40), probe.grey);
    EXPECT_EQ(PageAt(frame, 110, 40), probe.white);
  }
}

TEST(TransitionPatternsTest, WithoutAMaskPictureThePagesBlend) {
  // Default settings carry no mask picture, so the mask transition must render exactly like the
  // blend at the same progress.
  EXPECT_EQ(Frame(PageTransition::kBitmapMask, 0.3, {}), Frame(PageTransition::kBlend, 0.3, {}));
}

}  // namespace
}  // namespace orvessa::objects
