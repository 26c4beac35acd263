#pragma once

#include <string>
#include <string_view>

class QObject;

namespace orvessa::objects {

// Each kind has exactly one class; code that knows the kind may cast to that class.
enum class ObjectKind {
  kText,     // TKVText
  kEdit,     // TKVEdit
  kButton,   // TKVButton
  kListBox,  // TKVListBox
  kImage,    // TKVImage
  kShape,    // TKVShape
  kTimer,    // TKVTimer
  kSound,    // TKVSound
  kVideo,    // TKVVideo
  kFlash,    // TKVFlash
  kBrowser,  // TKVBrowser
  kPlugin,   // TKVMPlugin
};

// "text", "list box", "Flash", ...
std::string_view KindName(ObjectKind kind);

// The author's scripts, by the event they answer; a kind fills only the events it has.
struct EventScripts {
  // A press, a release (a click for edit boxes, buttons and list boxes), the pointer coming in
  // (an edit box also on getting the focus) and going out.
  std::string mouse_down, mouse_up, mouse_enter, mouse_leave;
  std::string double_click;  // list box
  std::string text_changed;  // edit box
  std::string tick;          // timer
  std::string playback_started, playback_finished;
  std::string flash_command, flash_call;
  std::string before_navigate, navigate_complete, new_window, progress_changed, status_text_changed,
      title_changed;
  std::string player_called;  // the page opened a "kv:" address
};

// What every object on a page has besides its Qt base: its kind and its scripts.
class PageObject {
 public:
  virtual ~PageObject() = default;
  virtual ObjectKind Kind() const = 0;

  EventScripts Scripts;
};

// The page object behind a Qt object; nullptr for anything else (page frames, companions).
PageObject* ObjectOf(QObject& object);
const PageObject* ObjectOf(const QObject& object);

bool IsKind(const QObject& object, ObjectKind kind);

}  // namespace orvessa::objects
