#pragma once

#include <QImage>
#include <functional>
#include <utility>

namespace orvessa::objects {

// The newest frame a media player sent to a video window. It is kept as it came, as the way to
// convert it, and converted only when painted: a hidden or covered video costs no conversion.
class VideoFrames {
 public:
  // Converts one frame; empty for no frame.
  using Frame = std::function<QImage()>;

  void Receive(Frame frame) {
    frame_ = std::move(frame);
    if (OnReceived) OnReceived();
  }
  void Clear() { frame_ = nullptr; }
  // Null without a frame.
  QImage Current() const { return frame_ ? frame_() : QImage(); }

  std::function<void()> OnReceived;

 private:
  Frame frame_;
};

}  // namespace orvessa::objects
