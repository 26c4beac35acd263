#pragma once

#include <QWidget>
#include <cstdint>
#include <optional>
#include <string>

#include "objects/page_object.h"
#include "objects/stacking.h"
#include "text/colors.h"

namespace orvessa::objects {

// The movie runtime behind a Flash pane. It reads the pane's properties when it loads a movie.
class FlashRuntime {
 public:
  virtual ~FlashRuntime() = default;
  // Loads the pane's Movie with its current settings; a file that cannot be played is reported
  // and leaves the pane empty.
  virtual void LoadMovie() = 0;
  virtual void Play() = 0;
  virtual void Stop() = 0;
  // Loop, Menu, Quality or ScaleMode changed.
  virtual void SettingsChanged() = 0;
  virtual void GotoFrame(int frame) = 0;
  virtual void SetVariable(const std::string& name, const std::string& value) = 0;
  // Empty when the variable cannot be read.
  virtual std::optional<std::string> GetVariable(const std::string& name) = 0;
};

// A Flash movie pane: its settings, and the runtime that plays it once the page is bound. Until
// then it shows its background colour.
class TKVFlash : public QWidget, public WindowedControl, public PageObject {
 public:
  explicit TKVFlash(QWidget* parent = nullptr);
  ObjectKind Kind() const override { return ObjectKind::kFlash; }

  // Passed on to the movie as six hexadecimal digits red, green, blue.
  void SetBackgroundColor(text::Color color);
  const std::string& BGColor() const { return bg_color_; }

  // Owned by the caller, who detaches it before it goes.
  void AttachRuntime(FlashRuntime* runtime) { runtime_ = runtime; }
  FlashRuntime* Runtime() const { return runtime_; }

  std::string Movie;
  bool Playing = false;
  bool Loop = false;
  bool Menu = false;
  std::uint8_t Quality = 0;
  std::uint8_t ScaleMode = 0;
  int FrameNum = 0;

 private:
  std::string bg_color_;
  FlashRuntime* runtime_ = nullptr;
};

}  // namespace orvessa::objects
