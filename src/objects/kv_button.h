#pragma once

#include <QPushButton>

#include "objects/page_object.h"
#include "objects/stacking.h"

namespace orvessa::objects {

// A push button with the author's cursor code and scripts.
class TKVButton : public QPushButton, public WindowedControl, public PageObject {
 public:
  explicit TKVButton(QWidget* parent = nullptr) : QPushButton(parent) {}
  ObjectKind Kind() const override { return ObjectKind::kButton; }

  int RealCursor = 0;
  bool ShowFocusRect = true;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace orvessa::objects
