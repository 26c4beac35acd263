#pragma once

#include <QPushButton>
#include <string>

#include "objects/stacking.h"

namespace orvessa::objects {

// A push button with the author's cursor code and scripts.
class TKVButton : public QPushButton, public WindowedControl {
 public:
  explicit TKVButton(QWidget* parent = nullptr) : QPushButton(parent) {}

  int RealCursor = 0;
  bool ShowFocusRect = true;
  std::string evntMenter, evntMleave, evntMdown, evntMup;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace orvessa::objects
