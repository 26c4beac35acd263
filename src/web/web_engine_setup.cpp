#include "web/web_engine_setup.h"

#include <unistd.h>

#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

namespace orvessa::web {
namespace {

// A "kv:" address is a message to the player, which the view's navigation request takes and
// cancels; were one to load all the same, it loads nothing.
class MessageSchemeHandler : public QWebEngineUrlSchemeHandler {
 public:
  void requestStarted(QWebEngineUrlRequestJob* job) override {
    job->fail(QWebEngineUrlRequestJob::RequestAborted);
  }
};

}  // namespace

void PrepareWebEngine() {
  static bool prepared = false;
  if (prepared) return;
  prepared = true;
  if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  }
  // Not local: navigations to it must reach the views' navigation requests, which they do only
  // with a handler installed.
  QWebEngineUrlScheme scheme("kv");
  scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
  QWebEngineUrlScheme::registerScheme(scheme);
  static MessageSchemeHandler handler;
  QWebEngineProfile::defaultProfile()->installUrlSchemeHandler("kv", &handler);
}

}  // namespace orvessa::web
