#pragma once

#include <QCursor>
#include <memory>
#include <vector>

#include "objects/animated_cursor.h"
#include "objects/cursor_loader.h"

class QWidget;

namespace orvessa::app {

// The cursors of the presentation: the platform's for the authored codes up to 12 and the
// system cursor numbers below 0, the project's cursor files from code 13 on.
class ProjectCursors {
 public:
  // The next project cursor: the first one is code 13.
  void Add(const objects::CursorShape& shape);

  // `GetCursorByNum`: a code with no cursor behind it gives the arrow.
  QCursor GetCursorByNum(int code) const;
  // Gives the widget the cursor; an animated project cursor keeps it moving.
  void Apply(QWidget& widget, int code) const;

 private:
  static constexpr int kFirstProjectCode = 13;
  objects::AnimatedCursor* ProjectCursor(int code) const;

  std::vector<std::unique_ptr<objects::AnimatedCursor>> cursors_;
};

}  // namespace orvessa::app
