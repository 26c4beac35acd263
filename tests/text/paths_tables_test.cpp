/*
 * Tests the helpers that take parts of DOS path text, and the code tables that map stored numbers
 * or text to enums. Codes outside a table give nullopt, or the first entry where a default
 * applies.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "text/code_tables.h"
#include "text/dos_path_text.h"

namespace orvessa::text {
namespace {

TEST(DosPathText, NamePartsAndFolder) {
  struct Case {
    // Holds the input path, then the expected result of each of the five helpers in the order they
    // are called below.
    std::string path, base, ext, without_drive, name, last_ext;
  };
  const Case cases[] = {
      {"C:\\x\\f.tar.gz", "f", ".tar.gz", "x", "f.tar.gz", ".gz"},
      {"C:\\a\\b\\f.txt", "f", ".txt", "a\\b", "f.txt", ".txt"},
      {"C:\\f.txt", "f", ".txt", "", "f.txt", ".txt"},  // a root folder leaves nothing
      {"C:\\a.b\\name", "name", "", "a.b", "name", ""},
      {"D:.profile", "", ".profile", "D", ".profile", ".profile"},
      {"f", "f", "", "", "f", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(FileBaseName(c.path), c.base);
    EXPECT_EQ(FileExtFromFirstDot(c.path), c.ext);
    EXPECT_EQ(PathWithoutDrive(c.path), c.without_drive);
    EXPECT_EQ(FileNamePart(c.path), c.name);
    EXPECT_EQ(FileExtFromLastDot(c.path), c.last_ext);
  }
}

TEST(CodeTables, AlignmentsDefaultToTheFirstEntry) {
  EXPECT_EQ(TextAlignFromCode("1"), TextAlign::Left);
  EXPECT_EQ(TextAlignFromCode("2"), TextAlign::Center);
  EXPECT_EQ(TextAlignFromCode("3"), TextAlign::Right);
  // The text must match exactly: " 3" and "" both fall back to Left.
  EXPECT_EQ(TextAlignFromCode(" 3"), TextAlign::Left);
  EXPECT_EQ(TextAlignFromCode(""), TextAlign::Left);
  // Layout codes run 2 Center, 3 Bottom, 4 Top.
  EXPECT_EQ(TextLayoutFromCode("2"), TextLayout::Center);
  EXPECT_EQ(TextLayoutFromCode("3"), TextLayout::Bottom);
  EXPECT_EQ(TextLayoutFromCode("4"), TextLayout::Top);
}

TEST(CodeTables, EndsOfEachTable) {
  EXPECT_EQ(CharCaseFromCode(0), CharCase::Normal);
  EXPECT_EQ(CharCaseFromCode(2), CharCase::Lower);
  // The integer tables give nullopt past either end, including negatives and INT_MIN.
  EXPECT_EQ(CharCaseFromCode(3), std::nullopt);
  EXPECT_EQ(CharCaseFromCode(-1), std::nullopt);
  EXPECT_EQ(BevelCutFromCode(3), BevelCut::None);
  EXPECT_EQ(BevelKindFromCode(1), BevelKind::Soft);
  EXPECT_EQ(EditBorderFromCode(1), EditBorder::None);
  EXPECT_EQ(EditBorderFromCode(2), std::nullopt);
  EXPECT_EQ(PenStyleFromCode(5), PenStyle::DashDotDot);
  EXPECT_EQ(PenStyleFromCode(6), std::nullopt);
  EXPECT_EQ(BrushStyleFromCode(7), BrushStyle::BackwardDiagonal);
  EXPECT_EQ(BrushStyleFromCode(INT_MIN), std::nullopt);
  EXPECT_EQ(TransitionDirectionFromCode(3), TransitionDirection::Right);
  // The thread table alone starts at 1.
  EXPECT_EQ(ThreadPriorityFromCode(0), std::nullopt);
  EXPECT_EQ(ThreadPriorityFromCode(1), ThreadPriority::Idle);
  EXPECT_EQ(ThreadPriorityFromCode(4), ThreadPriority::Normal);
  EXPECT_EQ(ThreadPriorityFromCode(7), ThreadPriority::TimeCritical);
  // 8 is one past TimeCritical.
  EXPECT_EQ(ThreadPriorityFromCode(8), std::nullopt);
}

TEST(CodeTables, PlayStateCode) {
  // PlayStateCode maps the other way, from enum to stored code, 0 to 3.
  EXPECT_EQ(PlayStateCode(MediaPlayState::NotReady), 0);
  EXPECT_EQ(PlayStateCode(MediaPlayState::Playing), 1);
  EXPECT_EQ(PlayStateCode(MediaPlayState::Paused), 2);
  EXPECT_EQ(PlayStateCode(MediaPlayState::Stopped), 3);
}

}  // namespace
}  // namespace orvessa::text
