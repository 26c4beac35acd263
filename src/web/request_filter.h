#pragma once

#include <QUrl>
#include <QWebEngineUrlRequestInterceptor>
#include <functional>

namespace orvessa::web {

// What a pane's documents may ask for: offline, nothing from the network; confined, no local
// file but the allowed ones, the pane's own document apart.
class RequestFilter : public QWebEngineUrlRequestInterceptor {
 public:
  using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

  void SetOffline(bool offline) { offline_ = offline; }
  void SetFileAllowed(std::function<bool(const QUrl& file)> may_read) {
    may_read_ = std::move(may_read);
  }

  void interceptRequest(QWebEngineUrlRequestInfo& info) override;

 private:
  bool offline_ = false;
  std::function<bool(const QUrl&)> may_read_;
};

}  // namespace orvessa::web
