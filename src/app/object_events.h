#pragma once

#include <QObject>
#include <QPoint>
#include <functional>
#include <string_view>
#include <unordered_map>

#include "app/key_state.h"
#include "script/values.h"

class QMouseEvent;
class QWidget;

namespace orvessa::objects {
class TKVText;
class TKVEdit;
class TKVButton;
class TKVImage;
class TKVShape;
class TKVListBox;
}  // namespace orvessa::objects

namespace orvessa::app {

// The events of the objects on the page windows: presses, releases, clicks, entering and
// leaving, focus, text changes and timer ticks. Each runs the object's script, after setting
// the mouse variables "_mx", "_my" and "_btn" where the script expects them.
class ObjectEvents : public QObject {
 public:
  // `run` runs a script for the main window, with the application's error handling.
  ObjectEvents(script::Variables& values, const KeyStateTable& keys,
               std::function<void(std::string_view)> run);

  // Binds the events of every object on the page window.
  void BindPage(QWidget& page);
  // Binds the events of one object; other components are left alone.
  void BindObject(QObject& object);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class Hover { kOutside, kInside, kFocused };

  // Event coordinates: relative to the object, the button of the event.
  void SetEventVariables(QPoint position, Qt::MouseButton button);
  // Polled: the cursor relative to the page, the last of left, middle, right found down.
  void SetPolledVariables(const QWidget& object);
  void Run(std::string_view script) { run_(script); }

  bool TextEvent(objects::TKVText& text, QEvent& event);
  void TextEnter(objects::TKVText& text);
  void TextMouseDown(objects::TKVText& text, QPoint position, Qt::MouseButton button);
  bool EditEvent(objects::TKVEdit& edit, QEvent& event);
  void EditColours(objects::TKVEdit& edit, Hover hover);
  bool ButtonEvent(objects::TKVButton& button, QEvent& event);
  bool ImageEvent(objects::TKVImage& image, QEvent& event);
  bool ShapeEvent(objects::TKVShape& shape, QEvent& event);
  void ShapeEnter(objects::TKVShape& shape);
  void ShapeLeave(objects::TKVShape& shape);
  bool ListEvent(objects::TKVListBox& list, QEvent& event);

  Hover& HoverOf(QObject& object);

  script::Variables& values_;
  const KeyStateTable& keys_;
  std::function<void(std::string_view)> run_;
  std::unordered_map<const QObject*, Hover> hover_;
};

}  // namespace orvessa::app
