#pragma once

#include <QImage>
#include <QWidget>
#include <string>

#include "objects/page_object.h"
#include "objects/stacking.h"

namespace orvessa::services {
class PluginProcess;
}

namespace orvessa::objects {

// A plug-in pane: a window that the plug-in library named by `Path` draws into.
class TKVMPlugin : public QWidget, public WindowedControl, public PageObject {
 public:
  using QWidget::QWidget;
  ObjectKind Kind() const override { return ObjectKind::kPlugin; }

  std::string Path;
  // The library's helper process, owned by the player's library list; null while the pane has
  // none or after the helper ended.
  services::PluginProcess* Library = nullptr;
  // What the library last drew, shown at the pane's top left.
  QImage Picture;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace orvessa::objects
