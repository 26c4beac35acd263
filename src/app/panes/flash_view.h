#pragma once

#include <QJsonObject>
#include <QTemporaryDir>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>

#include "objects/kv_flash.h"

namespace orvessa::services {
class DosPaths;
}

namespace orvessa::objects {
class WebView;
}

namespace orvessa::app {

// The runtime of one Flash pane: a web view filling the pane, whose host page runs the SWF
// runtime. Texts the movie sends arrive as UTF-8.
class FlashView final : public QWidget, public objects::FlashRuntime {
 public:
  struct Events {
    std::function<void(const std::string& command, const std::string& args)> fs_command;
    std::function<void(const std::string& request)> flash_call;
  };

  // Attaches itself to `flash`, as its child; `paths` maps the Windows paths of movies.
  FlashView(objects::TKVFlash& flash, const std::filesystem::path& runtime_folder,
            const services::DosPaths& paths, Events events);
  ~FlashView() override;

  void LoadMovie() override;
  void Play() override;
  void Stop() override;
  void SettingsChanged() override;
  void GotoFrame(int frame) override;
  void SetVariable(const std::string& name, const std::string& value) override;
  std::optional<std::string> GetVariable(const std::string& name) override;

  // A line from the host page's console.
  void Report(const QString& line);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Runs `script` once the host page is ready.
  void RunWhenReady(const QString& script);
  // The file to load: a copy of the movie with the pane's callbacks when it can take them.
  std::filesystem::path MovieWithCallbacks(const std::filesystem::path& file);
  // Whether the callbacks are there, else a STUB line saying what cannot be done.
  bool CanCall(const std::string& what) const;
  std::string PaneName() const;

  objects::TKVFlash& flash_;
  objects::WebView* web_;  // from the web module; none when it cannot be loaded
  const services::DosPaths& paths_;
  Events events_;
  bool ready_ = false;
  QStringList waiting_;
  QTemporaryDir copies_;
  int copies_made_ = 0;
  bool has_callbacks_ = false;
  QJsonObject loaded_options_;  // of the movie on show
};

}  // namespace orvessa::app
