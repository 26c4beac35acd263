#pragma once

#include <QObject>
#include <QPointer>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "objects/kv_plugin.h"

class QWidget;

namespace orvessa::services {
class DosPaths;
class PluginProcess;
}  // namespace orvessa::services

namespace orvessa::app {

// Starts the libraries of the pages' plug-in panes, each in a helper process of its own when
// its first pane's loader timer fires, and keeps them running until the player ends. A helper
// that crashes, exits or hangs leaves its panes empty and without library. Main thread only.
class PluginPanes : public QObject {
 public:
  // `folder` is the presentation's folder, which the libraries are told; `run_ending` turning
  // true gives up a call that is waited for.
  PluginPanes(const services::DosPaths& paths, std::filesystem::path folder,
              std::function<bool()> run_ending);
  ~PluginPanes() override;
  PluginPanes(const PluginPanes&) = delete;
  PluginPanes& operator=(const PluginPanes&) = delete;

  // Binds the loader timers of a page that was just built.
  void BindPage(QWidget& page);

 private:
  struct Library {
    std::unique_ptr<services::PluginProcess> process;
    std::vector<QPointer<objects::TKVMPlugin>> panes;
  };

  void Load(objects::TKVMPlugin& pane);
  Library* Open(const objects::TKVMPlugin& pane);
  bool SetUp(objects::TKVMPlugin& pane);

  const services::DosPaths& paths_;
  const std::string folder_;  // UTF-8
  std::function<bool()> run_ending_;
  std::map<std::filesystem::path, Library> libraries_;  // by the file's canonical path
};

}  // namespace orvessa::app
