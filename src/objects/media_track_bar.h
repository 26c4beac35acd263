#pragma once

#include <QPointer>
#include <QSlider>

#include "objects/media_graph.h"

namespace orvessa::objects {

// The hidden position tracker of a sound ("SND" + name) or video ("TRK" + name).
class MediaTrackBar : public QSlider {
 public:
  explicit MediaTrackBar(QWidget* parent = nullptr) : QSlider(Qt::Horizontal, parent) {}

  QPointer<MediaGraph> FilterGraph;
};

}  // namespace orvessa::objects
