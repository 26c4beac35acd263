/*
 * Declares the web-engine implementation of objects::WebView, the object that
 * orvessa_create_web_view returns once PrepareWebEngine has run; it overrides the interface's
 * navigation, scripting, download and print calls.
 */
#pragma once

#include <QWebEngineView>

#include "objects/web_view.h"

class QVBoxLayout;

namespace orvessa::web {

class EnginePage;
class RequestFilter;

// A web view on the web engine: the engine's view fills the widget.
class EngineView : public objects::WebView {
 public:
  explicit EngineView(QWidget* parent);
  ~EngineView() override;

  void Load(const QUrl& url) override;
  void SetHtml(const QString& html, const QUrl& base) override;
  void Back() override;
  void Forward() override;
  void Reload() override;
  void Stop() override;
  QUrl Url() const override;
  QString Title() const override;
  void RunJavaScript(const QString& code, std::function<void(const QVariant&)> done) override;
  void SetOffline(bool offline) override;
  void ConfineLocalContent(std::function<bool(const QUrl& file)> may_read) override;
  void SetContextMenuEnabled(bool enabled) override;
  void Download(const QUrl& url, const QString& file, std::function<void(bool)> done) override;
  void Print(QPrinter& printer, std::function<void(bool)> done) override;

 private:
  QWebEngineView* view_;
  EnginePage* page_;
  // A RequestFilter: while offline it blocks every scheme but file, kv, data, qrc and blob, and
  // once it has a predicate it blocks any local-file subresource the predicate refuses.
  RequestFilter* filter_;
};

}  // namespace orvessa::web
