#pragma once

#include <QPointer>
#include <QSlider>
#include <QTimer>

#include "objects/media_graph.h"

namespace orvessa::objects {

// The hidden position tracker of a sound ("SND" + name) or video ("TRK" + name). Its timer runs
// only while its graph does.
class MediaTrackBar : public QSlider {
 public:
  explicit MediaTrackBar(QWidget* parent = nullptr) : QSlider(Qt::Horizontal, parent) {
    Ticker.setInterval(1000);
  }

  QPointer<MediaGraph> FilterGraph;
  QTimer Ticker;
};

}  // namespace orvessa::objects
