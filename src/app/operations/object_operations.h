#pragma once

#include <functional>
#include <string>
#include <string_view>

class QObject;
class QWidget;

namespace orvessa::script {
class ObjectOperation;
}

namespace orvessa::app {

class MediaPlayback;

// What the cursor and page operations need from the player around the page; the player gives
// every member, and an empty one (in a test) leaves its operation undone.
struct ObjectOperationContext {
  // Gives the widget the cursor of an authored cursor code; an animated one keeps moving.
  std::function<void(QWidget& widget, int code)> apply_cursor;
  // The window of the page with that name, compared without regard to case; nullptr for none.
  std::function<QWidget*(std::string_view page_name)> page_window_by_name;
  // The path with its macros expanded.
  std::function<std::string(std::string_view path)> parse_path;
  // The sounds' and videos' playback.
  MediaPlayback* media = nullptr;
};

// Applies an object command's operation to the object by the row of the operation table that
// takes the object's kind; with no such row, or an unbuilt one, the script channel says so and
// nothing else happens. Runs on the main thread.
void DoObjAction(QObject& object, const script::ObjectOperation& operation,
                 const ObjectOperationContext& context = {});

}  // namespace orvessa::app
