#pragma once

#include <QWebEnginePage>

namespace orvessa::objects {

class TKVBrowser;

// The document of a browser pane: hands its navigation and new-window requests to the pane's
// host, and gives the presentation's own "kv:" addresses to the player.
class BrowserWebPage : public QWebEnginePage {
 public:
  BrowserWebPage(TKVBrowser& pane, QObject* parent);

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool is_main_frame) override;
  QWebEnginePage* createWindow(WebWindowType type) override;

 private:
  TKVBrowser& pane_;
};

}  // namespace orvessa::objects
