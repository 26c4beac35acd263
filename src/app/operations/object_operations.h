#pragma once

#include <QCursor>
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

// What the cursor and page operations need from the player around the page; an empty member
// leaves its operation undone.
struct ObjectOperationContext {
  // The cursor of an authored cursor code, as the page builder gives it.
  std::function<QCursor(int code)> cursor_for_code;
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
