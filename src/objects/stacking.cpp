#include "objects/stacking.h"

#include <QWidget>

namespace orvessa::objects {

namespace {

bool IsWindowed(const QObject* object) {
  return dynamic_cast<const WindowedControl*>(object) != nullptr;
}

}  // namespace

void StackAsNewest(QWidget& object) {
  object.raise();
  if (IsWindowed(&object) || object.parent() == nullptr) return;
  // Children are listed bottom to top, so the first windowed one is the lowest.
  for (QObject* sibling : object.parent()->children()) {
    if (sibling != &object && sibling->isWidgetType() && IsWindowed(sibling)) {
      object.stackUnder(static_cast<QWidget*>(sibling));
      return;
    }
  }
}

}  // namespace orvessa::objects
