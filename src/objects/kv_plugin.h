#pragma once

#include <QWidget>
#include <string>

#include "objects/stacking.h"

namespace orvessa::objects {

// A plug-in pane: a window that the plug-in library named by `Path` draws into.
class TKVMPlugin : public QWidget, public WindowedControl {
 public:
  using QWidget::QWidget;

  std::string Path;
};

}  // namespace orvessa::objects
