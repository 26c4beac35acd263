#pragma once

#include <QCursor>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "objects/cursor_loader.h"

namespace orvessa::objects {

// A project cursor, still or animated. Widgets it is applied to follow its frames until they
// are given another cursor; the timer runs only while some widget still shows it.
class AnimatedCursor : public QObject {
 public:
  explicit AnimatedCursor(const CursorShape& shape, QObject* parent = nullptr);

  void Apply(QWidget* widget);
  const QCursor& CurrentCursor() const { return cursors_[current_]; }

 private:
  void ShowNextFrame();

  std::vector<QCursor> cursors_;
  std::vector<int> frame_ms_;
  std::size_t current_ = 0;
  std::vector<QPointer<QWidget>> widgets_;
  QTimer timer_;
};

}  // namespace orvessa::objects
