#pragma once

#include <QColor>
#include <QImage>
#include <QMovie>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <filesystem>
#include <string>

#include "objects/page_object.h"

namespace orvessa::objects {

// Where a picture of `picture` size lands in a control of `client` size: its own size at the
// top-left corner, the whole control when stretched, scaled to fit without changing its shape
// when proportional (a smaller picture grows only when also stretched), centred on request.
QRect ImageDestRect(QSize picture, QSize client, bool stretch, bool proportional, bool center);

// An image object. It draws `Picture` (or the frames of its animation) and keeps the
// `MasterPicture` it was loaded with, which smoothing never touches.
class TKVImage : public QWidget, public PageObject {
 public:
  explicit TKVImage(QWidget* parent = nullptr);
  ObjectKind Kind() const override { return ObjectKind::kImage; }

  // A still picture: becomes both the picture and the master copy.
  void SetPicture(const QImage& picture);
  // Plays the animation, whose first frame is `first_frame`. A valid `backdrop` is painted
  // under every frame, so that the animation shows no transparent parts.
  void SetAnimation(QMovie* movie, const QImage& first_frame, QColor backdrop);
  bool IsAnimated() const { return movie_ != nullptr; }

  // Takes the picture's size, when AutoSize is on and there is a picture.
  void ApplyAutoSize();

  QImage Picture;
  QImage MasterPicture;
  bool Stretch = false;
  bool Proportional = false;
  bool Center = false;
  bool Transparent = false;
  bool AutoSize = false;

  int RealCursor = 0;
  std::string RealName;
  std::filesystem::path ImgPath;  // the host file the picture was loaded from

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPointer<QMovie> movie_;
  QColor backdrop_;
};

}  // namespace orvessa::objects
