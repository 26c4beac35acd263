#include "objects/browser_web_page.h"

#include <QPointer>
#include <QTimer>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlSchemeHandler>
#include <string>

#include "objects/browser_host.h"
#include "objects/kv_browser.h"
#include "services/codepage.h"

namespace orvessa::objects {
namespace {

constexpr char kPlayerSchemeName[] = "kv";

std::string ToCp1256(const QString& text) {
  return services::Utf8ToCp1256(text.toStdString());
}

// A pane has no windows of its own to open: the page that a new window would show is caught at
// its first navigation and opened in the pane instead.
class NewWindowCatcher : public QWebEnginePage {
 public:
  NewWindowCatcher(QWebEngineProfile* profile, TKVBrowser& pane)
      : QWebEnginePage(profile, &pane), pane_(&pane) {}

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType, bool is_main_frame) override {
    if (!is_main_frame) return false;
    QTimer::singleShot(0, pane_, [pane = pane_, url] { pane->Load(url); });
    deleteLater();
    return false;
  }

 private:
  QPointer<TKVBrowser> pane_;
};

// The engine lets pages open only addresses whose scheme has a handler. Every "kv:" navigation
// is cancelled before it would ask this one; anything else (an image, a frame) is refused.
class PlayerSchemeHandler : public QWebEngineUrlSchemeHandler {
 public:
  using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
  void requestStarted(QWebEngineUrlRequestJob* job) override {
    job->fail(QWebEngineUrlRequestJob::RequestDenied);
  }
};

QWebEngineProfile* ProfileWithPlayerScheme() {
  QWebEngineProfile* profile = QWebEngineProfile::defaultProfile();
  if (profile->urlSchemeHandler(kPlayerSchemeName) == nullptr) {
    profile->installUrlSchemeHandler(kPlayerSchemeName, new PlayerSchemeHandler(profile));
  }
  return profile;
}

}  // namespace

BrowserWebPage::BrowserWebPage(TKVBrowser& pane, QObject* parent)
    : QWebEnginePage(ProfileWithPlayerScheme(), parent), pane_(pane) {}

bool BrowserWebPage::acceptNavigationRequest(const QUrl& url, NavigationType type,
                                             bool is_main_frame) {
  if (pane_.TakePlayerAddress(url)) {
    pane_.NavigationRefused(is_main_frame);
    return false;
  }
  BrowserHost* host = pane_.Host;
  // A reload, ours or the page's own, goes ahead without the before-navigate script.
  if (host == nullptr || type == NavigationTypeReload) return true;
  const BrowserNavigation navigation{ToCp1256(url.toString()),
                                     std::to_string(static_cast<int>(type)), "", "", ""};
  const bool cancel = host->BeforeNavigate(pane_, navigation);
  if (cancel) pane_.NavigationRefused(is_main_frame);
  return !cancel;
}

QWebEnginePage* BrowserWebPage::createWindow(WebWindowType) {
  if (pane_.Host != nullptr && pane_.Host->NewWindow(pane_)) return nullptr;
  return new NewWindowCatcher(profile(), pane_);
}

}  // namespace orvessa::objects
