#pragma once

#include <QFrame>
#include <QPointer>
#include <QUrl>
#include <optional>
#include <string>
#include <string_view>

#include "objects/page_object.h"
#include "objects/stacking.h"
#include "objects/web_view.h"

namespace orvessa::objects {

class BrowserHost;

// A web-browser pane. The web engine starts only when the pane first shows a document: until
// then, and on pages never shown, it is an empty white rectangle.
class TKVBrowser : public QFrame, public WindowedControl, public PageObject {
 public:
  explicit TKVBrowser(QWidget* parent = nullptr);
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

  // Puts the settings above into effect, for the document on show and the ones after it.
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
  // Saves the address's resource as the Windows path `file`, replacing it; the host hears how
  // it ended.
  void Download(std::string_view address, std::string_view file);

  // Null until the pane first shows a document, and when the web module cannot be loaded.
  WebView* View() const { return view_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // False when no view can be made.
  bool EnsureView();
  void ConnectView();
  // A navigation of ours is under way; the quiet reloads wait for its end.
  void StartNavigation();
  bool NavigationRequested(const WebView::Navigation& navigation);
  // A "kv:" address, in any letter case, never loads: the player takes it. False for others.
  bool TakePlayerAddress(const QUrl& url);
  // Whether the player hears a page's "kv:" address: only the presentation's own pages may
  // run its scripts.
  bool MayCallPlayer(const WebView::Navigation& navigation);
  void LoadingEnded(bool ok);
  void ApplyDocumentStyle();
  QUrl Resolve(std::string_view address) const;

  QPointer<WebView> view_;
  bool view_failed_ = false;
  std::optional<std::string> waiting_address_;
  bool navigating_ = false;
  bool quiet_ = false;
  QUrl refused_;  // the last main-frame navigation refused, until the load ends
  QUrl loading_;  // the last main-frame navigation let through, until the load ends
};

}  // namespace orvessa::objects
