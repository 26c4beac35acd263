#pragma once

#include <QPointer>
#include <QTimer>

#include "objects/kv_video.h"

namespace orvessa::objects {

// A page's one-shot "VideoTimer": it starts the page's autostart video once, right after the
// project is built. The last video built with PlayWithPageStart is the one.
class VideoTimer : public QTimer {
 public:
  using QTimer::QTimer;

  QPointer<TKVVideo> Video;
};

}  // namespace orvessa::objects
