#pragma once

#include <QWidget>
#include <string>

#include "objects/page_object.h"
#include "objects/stacking.h"

namespace orvessa::objects {

// A plug-in pane: a window that the plug-in library named by `Path` draws into.
class TKVMPlugin : public QWidget, public WindowedControl, public PageObject {
 public:
  using QWidget::QWidget;
  ObjectKind Kind() const override { return ObjectKind::kPlugin; }

  std::string Path;
};

}  // namespace orvessa::objects
