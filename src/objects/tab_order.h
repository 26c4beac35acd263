#pragma once

class QWidget;

namespace orvessa::objects {

// Moves a control to position `order` of its parent's tab sequence, as the legacy TabOrder
// property did: the controls after it move one place on, a position past the end makes it the
// last and one below 0 the first. The sequence holds the parent's focusable children.
void SetTabOrder(QWidget& control, int order);

}  // namespace orvessa::objects
