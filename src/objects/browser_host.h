#pragma once

#include <QUrl>
#include <filesystem>
#include <string>
#include <string_view>

namespace orvessa::objects {

class TKVBrowser;

// What a navigation asks for, as the before-navigate script sees it (Windows-1256 texts).
struct BrowserNavigation {
  std::string url;
  std::string flags;
  std::string target_frame;
  std::string post_data;
  std::string headers;
};

// The player around the browser panes: where addresses and files lie, and the scripts that
// answer the panes' notifications. Texts are Windows-1256.
class BrowserHost {
 public:
  virtual ~BrowserHost() = default;

  // An address as the presentation writes it: a URL, or a Windows path of a file.
  virtual QUrl Resolve(std::string_view address) = 0;
  virtual std::filesystem::path HostFile(std::string_view windows_path) = 0;
  // Whether a local file is the presentation's own (below its folder or its run's temporary
  // folder): pages may read only these, and only pages of these may call the player.
  virtual bool OwnFile(const QUrl& file) = 0;

  // True cancels the navigation.
  virtual bool BeforeNavigate(TKVBrowser& browser, const BrowserNavigation& navigation) = 0;
  // The page opened a "kv:" address; `rest` is what follows "kv:".
  virtual void PlayerCalled(TKVBrowser& browser, std::string_view rest) = 0;
  virtual void NavigateComplete(TKVBrowser& browser) = 0;
  // True refuses the new window.
  virtual bool NewWindow(TKVBrowser& browser) = 0;
  virtual void ProgressChanged(TKVBrowser& browser, int progress, int maximum) = 0;
  virtual void StatusTextChanged(TKVBrowser& browser, std::string_view text) = 0;
  virtual void TitleChanged(TKVBrowser& browser, std::string_view title) = 0;
  // No script answers these; the player only reports them.
  virtual void LoadFailed(TKVBrowser& browser, std::string_view url, std::string_view error) = 0;
  virtual void DownloadEnded(TKVBrowser& browser, std::string_view url, bool ok) = 0;
};

}  // namespace orvessa::objects
