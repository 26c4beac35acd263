#include "app/web_engine_setup.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QWebEngineUrlScheme>

namespace orvessa::app {

void PrepareWebEngine() {
  // Not local: navigations to it must reach the pane's navigation requests.
  QWebEngineUrlScheme scheme("kv");
  scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
  QWebEngineUrlScheme::registerScheme(scheme);
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  }
}

}  // namespace orvessa::app
