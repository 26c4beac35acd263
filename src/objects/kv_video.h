#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <string>

#include "objects/media_graph.h"
#include "objects/page_object.h"
#include "objects/stacking.h"
#include "objects/video_frames.h"

namespace orvessa::objects {

// A video object: the window its media graph ("FIL" + name) plays into. It paints the frames
// itself, so that they also show offscreen and in screenshots; black while there is none.
class TKVVideo : public QWidget, public WindowedControl, public PageObject {
 public:
  explicit TKVVideo(QWidget* parent = nullptr);
  ObjectKind Kind() const override { return ObjectKind::kVideo; }

  // Where the graph sends its frames.
  VideoFrames& Sink() { return frames_; }
  // Forgets the last frame: an idle video window is black.
  void ClearFrame();
  // Paints the current frame over `target`, as this window does; black without one.
  void PaintFrame(QPainter& painter, const QRect& target) const;
  // Another window that shows the same frames (the full-screen view), or none.
  void SetMirror(QWidget* mirror) { mirror_ = mirror; }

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

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  VideoFrames frames_;
  QPointer<QWidget> mirror_;
};

}  // namespace orvessa::objects
