#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

class QObject;
class QWidget;

namespace orvessa::services {
class DosPaths;
}
namespace orvessa::script {
class Variables;
}

namespace orvessa::app {

// The Flash panes of the pages: each gets the SWF runtime and loads its movie when its page is
// bound; the movie's FSCommands run `evntFS` with "_command" and "_args", its ExternalInterface
// calls run `evntFC` with "_request". Main thread only.
class FlashPanes {
 public:
  // `runtime_folder` empty: Flash is not available. `run` runs a script for the main window,
  // with the application's error handling.
  FlashPanes(std::optional<std::filesystem::path> runtime_folder, const services::DosPaths& paths,
             script::Variables& values, std::function<void(std::string_view)> run);

  bool Available() const { return runtime_folder_.has_value(); }
  // Gives every Flash pane of a page that was just built its runtime, and loads its movie.
  void BindPage(QWidget& page);
  // Gives one Flash object its pane; other objects are left alone.
  void BindObject(QObject& object);

 private:
  std::optional<std::filesystem::path> runtime_folder_;
  const services::DosPaths& paths_;
  script::Variables& values_;
  std::function<void(std::string_view)> run_;
};

}  // namespace orvessa::app
