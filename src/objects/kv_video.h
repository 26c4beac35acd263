#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <string>

#include "objects/media_graph.h"
#include "objects/page_object.h"
#include "objects/stacking.h"

namespace orvessa::objects {

// A video object: the window its media graph ("FIL" + name) plays into. Until playback exists
// it shows the black of an idle video window.
class TKVVideo : public QWidget, public WindowedControl, public PageObject {
 public:
  explicit TKVVideo(QWidget* parent = nullptr);
  ObjectKind Kind() const override { return ObjectKind::kVideo; }

  std::string Path;
  bool Loop = false;
  int DelayBetweenLoops = 0;
  bool PlayWithPageStart = false;
  int Speed = 0;
  int Volume = 0;
  QImage Stl;
  int TempWidth = 0, TempHeight = 0, TempLeft = 0, TempTop = 0;  // bounds kept while full screen

  QPointer<MediaGraph> FilterGraph;
  Qt::AspectRatioMode AspectRatio = Qt::KeepAspectRatio;  // letter-box
};

}  // namespace orvessa::objects
