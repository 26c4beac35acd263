#pragma once

#include <QWidget>
#include <string>

#include "objects/page_object.h"
#include "objects/stacking.h"

namespace orvessa::objects {

// A web-browser pane. Until pages are shown in it, it shows an empty white page.
class TKVBrowser : public QWidget, public WindowedControl, public PageObject {
 public:
  explicit TKVBrowser(QWidget* parent = nullptr);
  ObjectKind Kind() const override { return ObjectKind::kBrowser; }

  std::string DefPath;  // the start address

  bool RegisterAsDropTarget = false;  // accepts dropped files
  bool ContextMenu = true;            // the browser's own menu; off, the player suppresses it
  bool Offline = false;
  bool TextSelection = true;
  bool Border3D = true;
  bool ScrollBars = true;
};

}  // namespace orvessa::objects
