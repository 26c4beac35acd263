#pragma once

#include <QWebEngineUrlRequestInterceptor>

namespace orvessa::objects {

// Offline, a pane loads only what lies on this machine: every request of another scheme than
// the local ones is blocked before it leaves.
class BrowserOfflineFilter : public QWebEngineUrlRequestInterceptor {
 public:
  using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
  void interceptRequest(QWebEngineUrlRequestInfo& info) override;

  static bool IsLocalScheme(const QString& scheme);
};

}  // namespace orvessa::objects
