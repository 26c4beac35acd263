#pragma once

#include <QFrame>
#include <QPointer>
#include <QUrl>
#include <QWebEngineView>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "objects/browser_offline_filter.h"
#include "objects/page_object.h"
#include "objects/stacking.h"

class QWebEngineDownloadRequest;

namespace orvessa::objects {

class BrowserHost;
class BrowserWebPage;

// A web-browser pane. The web engine starts only when the pane first shows a document: until
// then, and on pages never shown, it is an empty white rectangle.
class TKVBrowser : public QFrame, public WindowedControl, public PageObject {
 public:
  explicit TKVBrowser(QWidget* parent = nullptr);
  ~TKVBrowser() override;
  ObjectKind Kind() const override { return ObjectKind::kBrowser; }

  std::string DefPath;  // the start address

  bool RegisterAsDropTarget = false;  // accepts dropped files
  bool ContextMenu = true;            // the browser's own menu; off, the player suppresses it
  bool Offline = false;               // no request leaves the pane but for local files
  bool TextSelection = true;
  bool Border3D = true;
  bool ScrollBars = true;

  // Where addresses lie and who answers the notifications; none leaves them unanswered.
  BrowserHost* Host = nullptr;

  // Puts the settings above into effect; scroll bars and selection fully from the next document.
  void ApplySettings();

  // Opens the address (Windows-1256: a URL or a Windows path) as soon as the pane is on screen.
  void OpenWhenShown(std::string address);
  void Navigate(std::string_view address);
  void Load(const QUrl& url);
  void GoBack();
  void GoForward();
  void Reload();
  void Stop();
  // The reload that follows every object operation: no before-navigate, progress or completion
  // script, and nothing while a navigation is under way or before any document.
  void ReloadQuietly();
  // Saves the address's resource as the Windows path `file`; the host hears how it ended.
  void Download(std::string_view address, std::string_view file);

  // Null until the pane first shows a document.
  QWebEngineView* View() const { return view_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  friend class BrowserWebPage;

  struct PendingDownload {
    QUrl url;
    QString file;
  };

  void EnsureView();
  void ConnectPage();
  void StartNavigation();
  void NavigationRefused(bool main_frame);
  // A "kv:" address, in any letter case, never loads: the player takes it. False for others.
  bool TakePlayerAddress(const QUrl& url);
  void LoadingEnded(bool ok, const QUrl& url, const QString& error);
  void DownloadRequested(QWebEngineDownloadRequest* request);
  QUrl Resolve(std::string_view address) const;

  QPointer<QWebEngineView> view_;
  BrowserWebPage* page_ = nullptr;
  BrowserOfflineFilter offline_filter_;
  std::optional<std::string> waiting_address_;
  std::vector<PendingDownload> downloads_;
  bool navigating_ = false;
  bool quiet_ = false;
};

}  // namespace orvessa::objects
