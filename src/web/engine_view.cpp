/*
 * EngineView implements WebView on a QWebEngineView. Commands go straight to the view or its page,
 * and page signals are forwarded to WebView's callbacks, each only when it is set. EnginePage
 * routes navigation decisions and console output to the same callbacks, and a RequestFilter
 * installed as the page's URL interceptor carries the offline and local-file settings. Download
 * and Print attach one-shot connections that disconnect themselves when their result arrives.
 */
#include "web/engine_view.h"

#include <QFileInfo>
#include <QPointer>
#include <QVBoxLayout>
#include <QWebEngineDownloadRequest>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

#include "web/request_filter.h"

namespace orvessa::web {
namespace {

using objects::WebView;

WebView::NavigationType TypeOf(QWebEnginePage::NavigationType type) {
  switch (type) {
    case QWebEnginePage::NavigationTypeLinkClicked:
      return WebView::NavigationType::kLink;
    case QWebEnginePage::NavigationTypeTyped:
      return WebView::NavigationType::kTyped;
    case QWebEnginePage::NavigationTypeFormSubmitted:
      return WebView::NavigationType::kFormSubmitted;
    case QWebEnginePage::NavigationTypeBackForward:
      return WebView::NavigationType::kBackForward;
    case QWebEnginePage::NavigationTypeReload:
      return WebView::NavigationType::kReload;
    case QWebEnginePage::NavigationTypeRedirect:
      return WebView::NavigationType::kRedirect;
    default:
      return WebView::NavigationType::kOther;
  }
}

}  // namespace

class EnginePage : public QWebEnginePage {
 public:
  EnginePage(WebView& view, QObject* parent) : QWebEnginePage(parent), view_(view) {}

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool main_frame) override {
    // Without a callback every navigation is accepted. The request passes the page's current URL
    // as the one being left.
    if (!view_.OnNavigationRequest) return true;
    return view_.OnNavigationRequest(
        WebView::Navigation{url, TypeOf(type), main_frame, this->url()});
  }
  // Only the message text is passed on; the level, line and source are dropped.
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int,
                                const QString&) override {
    if (view_.OnConsoleMessage) view_.OnConsoleMessage(message);
  }

 private:
  WebView& view_;
};

// page_ is built on view_ and filter_ on page_, so the members must stay declared in this order.
// view_ is a child of this and page_ a child of view_, so Qt deletes them with the widget.
EngineView::EngineView(QWidget* parent)
    : WebView(parent),
      view_(new QWebEngineView(this)),
      page_(new EnginePage(*this, view_)),
      filter_(new RequestFilter(page_)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);
  view_->setPage(page_);
  page_->setUrlRequestInterceptor(filter_);
  // Presentations play sound and film without a click and show local pages that use the web.
  QWebEngineSettings* settings = page_->settings();
  settings->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
  settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
  settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
  // Each connection has this as its context, so it ends when the view is destroyed.
  connect(page_, &QWebEnginePage::loadProgress, this, [this](int percent) {
    if (OnLoadProgress) OnLoadProgress(percent);
  });
  connect(page_, &QWebEnginePage::loadFinished, this, [this](bool ok) {
    if (OnLoadFinished) OnLoadFinished(ok);
  });
  connect(page_, &QWebEnginePage::titleChanged, this, [this](const QString& title) {
    if (OnTitleChanged) OnTitleChanged(title);
  });
  connect(page_, &QWebEnginePage::linkHovered, this, [this](const QString& link) {
    if (OnStatusTextChanged) OnStatusTextChanged(link);
  });
  connect(page_, &QWebEnginePage::newWindowRequested, this,
          [this](QWebEngineNewWindowRequest& request) {
            // No second window is opened: an approved URL loads in this view, and a refused
            // request is ignored.
            if (OnNewWindowRequest && OnNewWindowRequest(request.requestedUrl())) {
              Load(request.requestedUrl());
            }
          });
}

EngineView::~EngineView() = default;

void EngineView::Load(const QUrl& url) {
  view_->load(url);
}

void EngineView::SetHtml(const QString& html, const QUrl& base) {
  view_->setHtml(html, base);
}

void EngineView::Back() {
  view_->back();
}

void EngineView::Forward() {
  view_->forward();
}

void EngineView::Reload() {
  view_->reload();
}

void EngineView::Stop() {
  view_->stop();
}

QUrl EngineView::Url() const {
  return view_->url();
}

QString EngineView::Title() const {
  return view_->title();
}

void EngineView::RunJavaScript(const QString& code, std::function<void(const QVariant&)> done) {
  // The result arrives later, and the QPointer becomes null if this view is deleted first, so done
  // is then not called.
  QPointer<EngineView> alive(this);
  page_->runJavaScript(code, [alive, done = std::move(done)](const QVariant& result) {
    if (alive && done) done(result);
  });
}

void EngineView::SetOffline(bool offline) {
  filter_->SetOffline(offline);
}

void EngineView::ConfineLocalContent(std::function<bool(const QUrl& file)> may_read) {
  // This takes back the remote access granted in the constructor and hands may_read to the filter.
  page_->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
  filter_->SetFileAllowed(std::move(may_read));
}

void EngineView::SetContextMenuEnabled(bool enabled) {
  view_->setContextMenuPolicy(enabled ? Qt::DefaultContextMenu : Qt::NoContextMenu);
}

void EngineView::Download(const QUrl& url, const QString& file, std::function<void(bool)> done) {
  QWebEngineProfile* profile = page_->profile();
  // The connection lives in a shared_ptr so the handler can disconnect itself. Requests for other
  // URLs leave the connection in place and get no answer here.
  auto connection = std::make_shared<QMetaObject::Connection>();
  *connection = connect(
      profile, &QWebEngineProfile::downloadRequested, this,
      [connection, url, file, done](QWebEngineDownloadRequest* download) {
        if (download->url() != url) return;
        QObject::disconnect(*connection);
        const QFileInfo target(file);
        // The target path is split into a directory and a file name, because the request sets them
        // separately.
        download->setDownloadDirectory(target.absolutePath());
        download->setDownloadFileName(target.fileName());
        QObject::connect(
            download, &QWebEngineDownloadRequest::isFinishedChanged, download, [download, done] {
              if (done) {
                // done gets true only for a completed download; any other final state gives false.
                done(download->state() == QWebEngineDownloadRequest::DownloadCompleted);
              }
            });
        download->accept();
      });
  page_->download(url, file);
}

void EngineView::Print(QPrinter& printer, std::function<void(bool)> done) {
  auto connection = std::make_shared<QMetaObject::Connection>();
  *connection = connect(view_, &QWebEngineView::printFinished, this, [connection, done](bool ok) {
    QObject::disconnect(*connection);
    if (done) done(ok);
  });
  // The printer is passed by pointer and the result arrives through printFinished, so the printer
  // must outlive the done call.
  view_->print(&printer);
}

}  // namespace orvessa::web
