#pragma once

#include <QObject>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace orvessa::services {
class DosPaths;
}
namespace orvessa::objects {
class TKVMPlugin;
}

namespace orvessa::app {

// Loads the libraries of the pages' plug-in panes, each when its pane's loader timer fires,
// and keeps them loaded until the player ends. Main thread only.
class PluginPanes : public QObject {
 public:
  // `end_player` ends the run at once after a library failed while being set up; `folder` is
  // the presentation's folder, which the libraries are told.
  PluginPanes(const services::DosPaths& paths, std::filesystem::path folder,
              std::function<void()> end_player);
  ~PluginPanes() override;
  PluginPanes(const PluginPanes&) = delete;
  PluginPanes& operator=(const PluginPanes&) = delete;

  // Binds the loader timers of a page that was just built.
  void BindPage(QWidget& page);

 private:
  void Load(objects::TKVMPlugin& pane);
  void* Open(const objects::TKVMPlugin& pane);
  bool SetUp(void* library, objects::TKVMPlugin& pane);

  const services::DosPaths& paths_;
  const std::string folder_;  // UTF-8
  std::function<void()> end_player_;
  std::vector<void*> libraries_;
};

}  // namespace orvessa::app
