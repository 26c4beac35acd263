#pragma once

#include <QObject>

namespace orvessa::objects {

// Stands for a legacy media graph ("FIL" + name of a video, and the base of a sound) until
// playback is built: it carries what the page builder sets on it.
class MediaGraph : public QObject {
 public:
  using QObject::QObject;

  int Volume = 0;  // 0 silent .. 10000 full
};

}  // namespace orvessa::objects
