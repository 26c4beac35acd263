#pragma once

#include <QWidget>
#include <cstdint>
#include <string>

#include "objects/page_object.h"
#include "objects/stacking.h"
#include "text/colors.h"

namespace orvessa::objects {

// A Flash movie pane. Until the movie runtime is hosted it shows its background colour.
class TKVFlash : public QWidget, public WindowedControl, public PageObject {
 public:
  explicit TKVFlash(QWidget* parent = nullptr);
  ObjectKind Kind() const override { return ObjectKind::kFlash; }

  // Passed on to the movie as six hexadecimal digits red, green, blue.
  void SetBackgroundColor(text::Color color);
  const std::string& BGColor() const { return bg_color_; }

  std::string Movie;
  bool Playing = false;
  bool Loop = false;
  bool Menu = false;
  std::uint8_t Quality = 0;
  std::uint8_t ScaleMode = 0;
  int FrameNum = 0;

 private:
  std::string bg_color_;
};

}  // namespace orvessa::objects
