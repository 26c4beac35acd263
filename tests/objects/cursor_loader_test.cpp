/*
 * Tests LoadCursorShape on files built by cursor_bytes. Still cursors yield one frame with their
 * hotspot and a zero duration. Animated ones yield one frame per step, with times in milliseconds.
 * Every damaged file in the parameterised suite must give an empty result rather than a partial
 * shape.
 */
#include "objects/cursor_loader.h"

#include <gtest/gtest.h>

#include "cursor_bytes.h"

namespace orvessa::objects {
namespace {

using testing::AniDescription;
using testing::MakeAniFile;
using testing::MakeIconFile;

TEST(CursorLoaderTest, CurFileGivesImageAndHotspot) {
  const auto shape = LoadCursorShape(MakeIconFile({{32, {5, 7}, Qt::green}}));
  ASSERT_TRUE(shape);
  ASSERT_EQ(shape->frames.size(), 1u);
  EXPECT_EQ(shape->frames[0].size(), QSize(32, 32));
  EXPECT_EQ(shape->frames[0].pixel(31, 0), qRgb(0, 255, 0));
  EXPECT_EQ(shape->hotspot, QPoint(5, 7));
  EXPECT_EQ(shape->frame_ms, std::vector<int>{0});
}

TEST(CursorLoaderTest, TakesTheSizeNearest32) {
  // Of 16, 32 and 48, the 32 entry wins, which its hotspot 9,9 shows.
  const auto shape = LoadCursorShape(
      MakeIconFile({{16, {1, 1}, Qt::red}, {32, {9, 9}, Qt::green}, {48, {2, 2}, Qt::blue}}));
  ASSERT_TRUE(shape);
  EXPECT_EQ(shape->frames[0].size(), QSize(32, 32));
  EXPECT_EQ(shape->hotspot, QPoint(9, 9));
}

// Icons carry no hotspot; Windows puts it in the middle.
TEST(CursorLoaderTest, IconFileHasHotspotInTheMiddle) {
  const auto shape = LoadCursorShape(MakeIconFile({{32, {}, Qt::red}}, 1));
  ASSERT_TRUE(shape);
  EXPECT_EQ(shape->hotspot, QPoint(16, 16));
}

TEST(CursorLoaderTest, HotspotOutsideTheImageIsKeptInside) {
  // x 40 lies beyond the last column 31, so it is clamped to 31; y 3 stays.
  const auto shape = LoadCursorShape(MakeIconFile({{32, {40, 3}, Qt::red}}));
  ASSERT_TRUE(shape);
  EXPECT_EQ(shape->hotspot, QPoint(31, 3));
}

TEST(AnimatedCursorFileTest, TwoFramesWithRateChunk) {
  // Rates are in jiffies of 1/60 s, truncated to milliseconds: 10 gives 166 and 30 gives 500.
  const auto shape = LoadCursorShape(
      MakeAniFile({{MakeIconFile({{32, {3, 4}, Qt::red}}), MakeIconFile({{32, {3, 4}, Qt::blue}})},
                   6,
                   {10, 30},
                   {}}));
  ASSERT_TRUE(shape);
  ASSERT_EQ(shape->frames.size(), 2u);
  EXPECT_EQ(shape->frames[0].pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(shape->frames[1].pixel(0, 0), qRgb(0, 0, 255));
  EXPECT_EQ(shape->frame_ms, (std::vector<int>{166, 500}));
  EXPECT_EQ(shape->hotspot, QPoint(3, 4));
}

TEST(AnimatedCursorFileTest, SequenceOrdersFramesAndDisplayRateTimesThem) {
  const auto shape = LoadCursorShape(MakeAniFile(
      {{MakeIconFile({{32, {}, Qt::red}}), MakeIconFile({{32, {}, Qt::blue}})}, 3, {}, {1, 0, 1}}));
  ASSERT_TRUE(shape);
  ASSERT_EQ(shape->frames.size(), 3u);
  EXPECT_EQ(shape->frames[0].pixel(0, 0), qRgb(0, 0, 255));
  EXPECT_EQ(shape->frames[1].pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(shape->frames[2].pixel(0, 0), qRgb(0, 0, 255));
  EXPECT_EQ(shape->frame_ms, (std::vector<int>{50, 50, 50}));
}

std::string GoodCur() {
  return MakeIconFile({{32, {1, 1}, Qt::red}});
}

AniDescription GoodAni() {
  return {{GoodCur(), GoodCur()}, 6, {}, {}};
}

// Writes the value least significant byte first, the order the formats use for dwords.
std::string WithDword(std::string bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  return bytes;
}

struct DamageCase {
  const char* name;
  std::string bytes;
};

class DamagedCursorTest : public ::testing::TestWithParam<DamageCase> {};

// Offsets in the directory cases: type word at 2, count at 4, first entry at 6 with its size at 6
// + 8 and its offset at 6 + 12, and the single image's header at 22 with its bit count 14 bytes
// in. NoImages writes type 2 with count 0.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedCursorTest,
    ::testing::Values(
        DamageCase{"Empty", ""},
        DamageCase{"Junk", "these bytes are no cursor"},
        DamageCase{"DirectoryOnly", GoodCur().substr(0, 6)},
        DamageCase{"CutInsideImage", GoodCur().substr(0, GoodCur().size() - 1)},
        DamageCase{"NoImages", WithDword(GoodCur(), 2, 0x00000002).substr(0, 6)},
        DamageCase{"WrongType", WithDword(GoodCur(), 2, 0x00010003)},
        DamageCase{"OffsetPastEnd", WithDword(GoodCur(), 6 + 12, 0xFFFFFFF0)},
        DamageCase{"SizePastEnd", WithDword(GoodCur(), 6 + 8, 0xFFFFFFFF)},
        DamageCase{"SixteenBitImage", WithDword(GoodCur(), 22 + 14, 16)},
        DamageCase{"AniWithoutHeader", testing::RiffChunk("RIFF", "ACON")},
        DamageCase{"AniWithoutFrames",
                   testing::RiffChunk(
                       "RIFF", "ACON" + testing::RiffChunk("anih", std::string(36, '\0')))},
        DamageCase{"AniChunkOverruns",
                   [] {
                     std::string ani = MakeAniFile(GoodAni());
                     // The RIFF header and "ACON" take 12 bytes, so offset 16 is the anih chunk's
                     // size, set to run far past the file.
                     return WithDword(ani, 16, 0x7FFFFFFF);
                   }()},
        DamageCase{"AniSequencePastFrames",
                   [] {
                     AniDescription ani = GoodAni();
                     // Only frames 0 and 1 exist.
                     ani.sequence = {0, 2};
                     return MakeAniFile(ani);
                   }()},
        DamageCase{"AniFewerRatesThanSteps",
                   [] {
                     AniDescription ani = GoodAni();
                     // One rate for two steps.
                     ani.rates = {5};
                     return MakeAniFile(ani);
                   }()},
        DamageCase{"AniDamagedFrame",
                   [] {
                     AniDescription ani = GoodAni();
                     // One bad frame must fail the whole animation.
                     ani.frames[1] = "broken";
                     return MakeAniFile(ani);
                   }()},
        DamageCase{"AniCutShort", MakeAniFile(GoodAni()).substr(0, 200)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(DamagedCursorTest, GivesNothing) {
  EXPECT_FALSE(LoadCursorShape(GetParam().bytes));
}

}  // namespace
}  // namespace orvessa::objects
