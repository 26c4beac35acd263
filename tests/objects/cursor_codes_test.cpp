#include "objects/cursor_codes.h"

#include <gtest/gtest.h>

namespace orvessa::objects {
namespace {

TEST(CursorCodesTest, AuthoredCodesMatchByMeaning) {
  const struct {
    int code;
    Qt::CursorShape shape;
  } cases[] = {
      {0, Qt::ArrowCursor},
      {1, Qt::ArrowCursor},
      {2, Qt::WhatsThisCursor},
      {3, Qt::BusyCursor},
      {4, Qt::WaitCursor},
      {5, Qt::DragMoveCursor},
      {6, Qt::DragCopyCursor},
      {7, Qt::PointingHandCursor},
      {8, Qt::IBeamCursor},
      {9, Qt::CrossCursor},
      {10, Qt::SplitHCursor},
      {11, Qt::SplitVCursor},
      {12, Qt::ForbiddenCursor},
      // Not authored shapes: the caller handles these, the arrow is only a safe answer.
      {-3, Qt::ArrowCursor},
      {13, Qt::ArrowCursor},
  };
  for (const auto& c : cases) EXPECT_EQ(CursorShapeForCode(c.code), c.shape) << "code " << c.code;
}

}  // namespace
}  // namespace orvessa::objects
