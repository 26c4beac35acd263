#pragma once

class QWidget;

namespace orvessa::objects {

// Marks the object classes that were windowed controls on the legacy window system. Drawn
// objects (texts, images, shapes) can never lie over them.
class WindowedControl {
 public:
  virtual ~WindowedControl() = default;
};

// Puts a new object over the earlier ones of its page, except that a drawn object stays under
// every windowed control.
void StackAsNewest(QWidget& object);

}  // namespace orvessa::objects
