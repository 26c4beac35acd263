/*
 * Maps cursor codes to cursors. Negative codes pick a Qt shape from a fixed table, and codes 0 to
 * 12 go to CursorShapeForCode. Codes from 13 on index the project's cursors in the order they were
 * added. Unknown codes fall back to the arrow.
 */
#include "app/project_cursors.h"

#include <QWidget>
#include <array>
#include <utility>

#include "objects/cursor_codes.h"

namespace orvessa::app {
namespace {

// The system's cursor numbers, which codes below 0 name directly.
Qt::CursorShape SystemCursorShape(int code) {
  // Several numbers share one shape; -11 and -17 both give WaitCursor, for example. A number not
  // in the table, such as -30, gives the arrow.
  static constexpr std::array<std::pair<int, Qt::CursorShape>, 22> kShapes{{
      {-1, Qt::BlankCursor},      {-2, Qt::ArrowCursor},      {-3, Qt::CrossCursor},
      {-4, Qt::IBeamCursor},      {-5, Qt::SizeAllCursor},    {-6, Qt::SizeBDiagCursor},
      {-7, Qt::SizeVerCursor},    {-8, Qt::SizeFDiagCursor},  {-9, Qt::SizeHorCursor},
      {-10, Qt::UpArrowCursor},   {-11, Qt::WaitCursor},      {-12, Qt::DragMoveCursor},
      {-13, Qt::ForbiddenCursor}, {-14, Qt::SplitHCursor},    {-15, Qt::SplitVCursor},
      {-16, Qt::DragCopyCursor},  {-17, Qt::WaitCursor},      {-18, Qt::ForbiddenCursor},
      {-19, Qt::BusyCursor},      {-20, Qt::WhatsThisCursor}, {-21, Qt::PointingHandCursor},
      {-22, Qt::SizeAllCursor},
  }};
  for (const auto& [number, shape] : kShapes) {
    if (number == code) return shape;
  }
  return Qt::ArrowCursor;
}

}  // namespace

void ProjectCursors::Add(const objects::CursorShape& shape) {
  cursors_.push_back(std::make_unique<objects::AnimatedCursor>(shape));
}

objects::AnimatedCursor* ProjectCursors::ProjectCursor(int code) const {
  // Code 13 is index 0 and code 15 is index 2; an index past the loaded cursors gives nullptr.
  const int index = code - kFirstProjectCode;
  if (index < 0 || index >= static_cast<int>(cursors_.size())) return nullptr;
  return cursors_[static_cast<std::size_t>(index)].get();
}

QCursor ProjectCursors::GetCursorByNum(int code) const {
  if (code < 0) return SystemCursorShape(code);
  if (code < kFirstProjectCode) return objects::CursorShapeForCode(code);
  const objects::AnimatedCursor* cursor = ProjectCursor(code);
  return cursor ? cursor->CurrentCursor() : QCursor(Qt::ArrowCursor);
}

// A project cursor is applied through AnimatedCursor so that its animation keeps running; any
// other code sets a static cursor.
void ProjectCursors::Apply(QWidget& widget, int code) const {
  if (objects::AnimatedCursor* cursor = ProjectCursor(code)) {
    cursor->Apply(&widget);
  } else {
    widget.setCursor(GetCursorByNum(code));
  }
}

}  // namespace orvessa::app
