#pragma once

#include <optional>
#include <string_view>

// The small numbers by which scripts and the project store object settings. A code outside a
// table gives no value (except for the two alignments, whose default is part of the language),
// so that the caller leaves the setting as it is.
namespace orvessa::text {

enum class TextAlign { Left, Center, Right };
enum class TextLayout { Top, Center, Bottom };
enum class CharCase { Normal, Upper, Lower };
enum class BevelCut { Raised, Lowered, Space, None };
enum class BevelKind { Flat, Soft, Tile, None };
enum class EditBorder { Single, None };
enum class PenStyle { Clear, Solid, Dot, Dash, DashDot, DashDotDot };
enum class BrushStyle {
  Clear,
  Solid,
  Horizontal,
  Vertical,
  Cross,
  DiagonalCross,
  ForwardDiagonal,
  BackwardDiagonal,
};
enum class ThreadPriority { Idle, Lowest, Lower, Normal, Higher, Highest, TimeCritical };
enum class TransitionDirection { Up, Down, Left, Right };
enum class MediaPlayState { NotReady, Stopped, Paused, Playing };

// "1" left, "2" centred, "3" right; any other text left.
TextAlign TextAlignFromCode(std::string_view code);
// "1" top, "2" centred, "3" bottom; any other text top.
TextLayout TextLayoutFromCode(std::string_view code);
std::optional<CharCase> CharCaseFromCode(int code);
std::optional<BevelCut> BevelCutFromCode(int code);
std::optional<BevelKind> BevelKindFromCode(int code);
std::optional<EditBorder> EditBorderFromCode(int code);
std::optional<PenStyle> PenStyleFromCode(int code);
std::optional<BrushStyle> BrushStyleFromCode(int code);
// Codes 1 (idle) to 7 (time-critical).
std::optional<ThreadPriority> ThreadPriorityFromCode(int code);
std::optional<TransitionDirection> TransitionDirectionFromCode(int code);
// Playing 1, paused 2, stopped 3, not ready 0.
int PlayStateCode(MediaPlayState state);

}  // namespace orvessa::text
