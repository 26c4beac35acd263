#pragma once

#include <functional>
#include <string_view>

#include "objects/browser_host.h"

class QWidget;

namespace orvessa::services {
class DosPaths;
}
namespace orvessa::script {
class Variables;
}

namespace orvessa::app {

// The browser panes of the pages: where their addresses lie, and the scripts that answer their
// notifications after the system variables are set. Main thread only.
class BrowserPanes : public objects::BrowserHost {
 public:
  // `run_script` runs an object's script for the main window, with the application's error
  // handling.
  BrowserPanes(const services::DosPaths& paths, script::Variables& values,
               std::function<void(std::string_view script)> run_script);

  // Binds the browser panes of a page that was just built.
  void BindPage(QWidget& page);
  // Binds one browser object; other objects are left alone.
  void BindObject(QObject& object);

  // objects::BrowserHost
  QUrl Resolve(std::string_view address) override;
  std::filesystem::path HostFile(std::string_view windows_path) override;
  bool OwnFile(const QUrl& file) override;
  bool BeforeNavigate(objects::TKVBrowser& browser,
                      const objects::BrowserNavigation& navigation) override;
  void PlayerCalled(objects::TKVBrowser& browser, std::string_view rest) override;
  void NavigateComplete(objects::TKVBrowser& browser) override;
  bool NewWindow(objects::TKVBrowser& browser) override;
  void ProgressChanged(objects::TKVBrowser& browser, int progress, int maximum) override;
  void StatusTextChanged(objects::TKVBrowser& browser, std::string_view text) override;
  void TitleChanged(objects::TKVBrowser& browser, std::string_view title) override;
  void LoadFailed(objects::TKVBrowser& browser, std::string_view url,
                  std::string_view error) override;
  void DownloadEnded(objects::TKVBrowser& browser, std::string_view url, bool ok) override;

 private:
  // Runs the script with "_cancel" false before it; true when the script set it.
  bool RunCancellable(std::string_view script);

  const services::DosPaths& paths_;
  script::Variables& values_;
  std::function<void(std::string_view)> run_script_;
};

}  // namespace orvessa::app
