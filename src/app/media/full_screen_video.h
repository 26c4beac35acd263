#pragma once

#include <QPointer>
#include <QWidget>

namespace orvessa::objects {
class TKVVideo;
}

namespace orvessa::app {

// A borderless window over the whole of one screen that shows a video's frames while the video
// itself stays on its page.
class FullScreenVideo : public QWidget {
 public:
  explicit FullScreenVideo(objects::TKVVideo& video);
  ~FullScreenVideo() override;

  // Full screen on the monitor that shows the video.
  void ShowOnScreenOf(const QWidget& video);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPointer<objects::TKVVideo> video_;
};

}  // namespace orvessa::app
