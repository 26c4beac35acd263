/*
 * Turns the stored numeric codes of object settings into enum values, and a play state into its
 * code. Every numbered table goes through FromCode, which relies on each enum running from 0 to
 * its last member without gaps, so a code maps by subtracting the table's first code. The two
 * alignments compare text instead and fall back to their first member.
 */
#include "text/code_tables.h"

namespace orvessa::text {
namespace {

// The tables run without gaps from first to last, in the order of their enums.
template <typename Enum, Enum kLast>
std::optional<Enum> FromCode(int code, int first) {
  // For ThreadPriority the first code is 1 and the last member is 6: code 7 gives 6
  // (TimeCritical), code 8 gives 7, which exceeds 6 and yields no value, and code 0 is below the
  // first.
  if (code < first || code - first > static_cast<int>(kLast)) return std::nullopt;
  return static_cast<Enum>(code - first);
}

}  // namespace

TextAlign TextAlignFromCode(std::string_view code) {
  if (code == "2") return TextAlign::Center;
  if (code == "3") return TextAlign::Right;
  return TextAlign::Left;
}

TextLayout TextLayoutFromCode(std::string_view code) {
  if (code == "2") return TextLayout::Center;
  if (code == "3") return TextLayout::Bottom;
  return TextLayout::Top;
}

std::optional<CharCase> CharCaseFromCode(int code) {
  return FromCode<CharCase, CharCase::Lower>(code, 0);
}

std::optional<BevelCut> BevelCutFromCode(int code) {
  return FromCode<BevelCut, BevelCut::None>(code, 0);
}

std::optional<BevelKind> BevelKindFromCode(int code) {
  return FromCode<BevelKind, BevelKind::None>(code, 0);
}

std::optional<EditBorder> EditBorderFromCode(int code) {
  return FromCode<EditBorder, EditBorder::None>(code, 0);
}

std::optional<PenStyle> PenStyleFromCode(int code) {
  return FromCode<PenStyle, PenStyle::DashDotDot>(code, 0);
}

std::optional<BrushStyle> BrushStyleFromCode(int code) {
  return FromCode<BrushStyle, BrushStyle::BackwardDiagonal>(code, 0);
}

std::optional<ThreadPriority> ThreadPriorityFromCode(int code) {
  return FromCode<ThreadPriority, ThreadPriority::TimeCritical>(code, 1);
}

std::optional<TransitionDirection> TransitionDirectionFromCode(int code) {
  return FromCode<TransitionDirection, TransitionDirection::Right>(code, 0);
}

int PlayStateCode(MediaPlayState state) {
  switch (state) {
    case MediaPlayState::Playing:
      return 1;
    case MediaPlayState::Paused:
      return 2;
    case MediaPlayState::Stopped:
      return 3;
    case MediaPlayState::NotReady:
      // NotReady shares 0 with any value outside the named cases.
      break;
  }
  return 0;
}

}  // namespace orvessa::text
