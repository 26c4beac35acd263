#include "objects/cursor_codes.h"

#include <array>

namespace orvessa::objects {

Qt::CursorShape CursorShapeForCode(int code) {
  // Code 0, the default cursor, is the arrow that a window shows when nothing else is asked for.
  static constexpr std::array kShapes = {
      Qt::ArrowCursor,     Qt::ArrowCursor,    Qt::WhatsThisCursor, Qt::BusyCursor,
      Qt::WaitCursor,      Qt::DragMoveCursor, Qt::DragCopyCursor,  Qt::PointingHandCursor,
      Qt::IBeamCursor,     Qt::CrossCursor,    Qt::SplitHCursor,    Qt::SplitVCursor,
      Qt::ForbiddenCursor,
  };
  if (code < 0 || code >= static_cast<int>(kShapes.size())) return Qt::ArrowCursor;
  return kShapes[static_cast<std::size_t>(code)];
}

}  // namespace orvessa::objects
