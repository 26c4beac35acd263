#include "objects/kv_browser.h"

#include <QFile>
#include <QFileInfo>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineDownloadRequest>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <algorithm>

#include "objects/browser_host.h"
#include "objects/browser_web_page.h"
#include "objects/palette_color.h"
#include "objects/qt_text.h"
#include "services/codepage.h"
#include "text/ascii_case.h"

namespace orvessa::objects {
namespace {

constexpr std::string_view kPlayerScheme = "kv:";

constexpr char kNoSelectionName[] = "orvessa-no-text-selection";
constexpr char kNoSelectionSource[] =
    "(function(){if(document.getElementById('orvessa-no-text-selection'))return;"
    "var s=document.createElement('style');s.id='orvessa-no-text-selection';"
    "s.textContent='*{-webkit-user-select:none!important;user-select:none!important}';"
    "(document.head||document.documentElement).appendChild(s);})()";
constexpr char kSelectionSource[] =
    "(function(){var s=document.getElementById('orvessa-no-text-selection');"
    "if(s)s.remove();})()";

// Text selection off is a style sheet put into every document the page loads, and into the one
// it shows now.
void SetTextSelection(QWebEnginePage& page, bool allowed) {
  QWebEngineScriptCollection& scripts = page.scripts();
  for (const QWebEngineScript& script : scripts.find(kNoSelectionName)) scripts.remove(script);
  if (!allowed) {
    QWebEngineScript script;
    script.setName(kNoSelectionName);
    script.setSourceCode(kNoSelectionSource);
    script.setInjectionPoint(QWebEngineScript::DocumentReady);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(true);
    scripts.insert(script);
  }
  page.runJavaScript(allowed ? kSelectionSource : kNoSelectionSource,
                     QWebEngineScript::ApplicationWorld);
}

std::string ToCp1256(const QString& text) {
  return services::Utf8ToCp1256(text.toStdString());
}

}  // namespace

TKVBrowser::TKVBrowser(QWidget* parent) : QFrame(parent) {
  SetPaletteColor(*this, QPalette::Window, 0xFFFFFF);
  setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  ApplySettings();
}

TKVBrowser::~TKVBrowser() {
  // The document goes before the filter it may still consult.
  delete view_;
}

void TKVBrowser::ApplySettings() {
  setFrameStyle(Border3D ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame);
  if (!view_) return;
  view_->setContextMenuPolicy(ContextMenu ? Qt::DefaultContextMenu : Qt::NoContextMenu);
  view_->setAcceptDrops(RegisterAsDropTarget);
  page_->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, ScrollBars);
  // Local pages may use pictures and scripts from the web, as presentations expect; offline,
  // the filter holds those requests back.
  page_->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
  page_->setUrlRequestInterceptor(Offline ? &offline_filter_ : nullptr);
  SetTextSelection(*page_, TextSelection);
}

void TKVBrowser::OpenWhenShown(std::string address) {
  if (address.empty()) return;
  if (isVisible()) {
    Navigate(address);
  } else {
    waiting_address_ = std::move(address);
  }
}

void TKVBrowser::showEvent(QShowEvent* event) {
  QFrame::showEvent(event);
  if (!waiting_address_) return;
  // After the page's first paint: the engine's start holds up nothing on screen.
  QTimer::singleShot(0, this, [this] {
    if (!waiting_address_ || !isVisible()) return;
    const std::string address = std::move(*waiting_address_);
    waiting_address_.reset();
    Navigate(address);
  });
}

QUrl TKVBrowser::Resolve(std::string_view address) const {
  return Host != nullptr ? Host->Resolve(address) : QUrl(FromCp1256(address));
}

void TKVBrowser::Navigate(std::string_view address) {
  Load(Resolve(address));
}

void TKVBrowser::Load(const QUrl& url) {
  waiting_address_.reset();
  // As the page would have done, but at once: a later navigation cannot overtake it.
  if (TakePlayerAddress(url)) return;
  EnsureView();
  StartNavigation();
  page_->load(url);
}

void TKVBrowser::GoBack() {
  if (!view_ || !page_->history()->canGoBack()) return;
  StartNavigation();
  page_->triggerAction(QWebEnginePage::Back);
}

void TKVBrowser::GoForward() {
  if (!view_ || !page_->history()->canGoForward()) return;
  StartNavigation();
  page_->triggerAction(QWebEnginePage::Forward);
}

void TKVBrowser::Reload() {
  if (!view_ || page_->url().isEmpty()) return;
  StartNavigation();
  page_->triggerAction(QWebEnginePage::Reload);
}

void TKVBrowser::Stop() {
  if (view_) page_->triggerAction(QWebEnginePage::Stop);
}

void TKVBrowser::ReloadQuietly() {
  if (!view_ || navigating_ || page_->url().isEmpty()) return;
  navigating_ = true;
  quiet_ = true;
  page_->triggerAction(QWebEnginePage::Reload);
}

void TKVBrowser::Download(std::string_view address, std::string_view file) {
  const QUrl url = Resolve(address);
  const QString target =
      Host != nullptr ? QString::fromStdString(Host->HostFile(file).string()) : FromCp1256(file);
  EnsureView();
  downloads_.push_back({url, target});
  page_->download(url, target);
}

void TKVBrowser::EnsureView() {
  if (view_) return;
  auto* view = new QWebEngineView(this);
  page_ = new BrowserWebPage(*this, view);
  view->setPage(page_);
  layout()->addWidget(view);
  setFocusProxy(view);
  view_ = view;
  ConnectPage();
  ApplySettings();
  view->show();
}

void TKVBrowser::ConnectPage() {
  connect(page_, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
    switch (info.status()) {
      case QWebEngineLoadingInfo::LoadStartedStatus:
        navigating_ = true;
        break;
      case QWebEngineLoadingInfo::LoadStoppedStatus:
        navigating_ = false;
        quiet_ = false;
        break;
      case QWebEngineLoadingInfo::LoadSucceededStatus:
        LoadingEnded(true, info.url(), {});
        break;
      case QWebEngineLoadingInfo::LoadFailedStatus:
        LoadingEnded(false, info.url(), info.errorString());
        break;
    }
  });
  connect(page_, &QWebEnginePage::loadProgress, this, [this](int progress) {
    if (Host != nullptr && !quiet_) Host->ProgressChanged(*this, progress, 100);
  });
  connect(page_, &QWebEnginePage::linkHovered, this, [this](const QString& text) {
    if (Host != nullptr) Host->StatusTextChanged(*this, ToCp1256(text));
  });
  connect(page_, &QWebEnginePage::titleChanged, this, [this](const QString& title) {
    if (Host != nullptr) Host->TitleChanged(*this, ToCp1256(title));
  });
  connect(page_->profile(), &QWebEngineProfile::downloadRequested, this,
          &TKVBrowser::DownloadRequested);
}

void TKVBrowser::StartNavigation() {
  navigating_ = true;
  quiet_ = false;
}

void TKVBrowser::NavigationRefused(bool main_frame) {
  if (main_frame) navigating_ = page_ != nullptr && page_->isLoading();
}

bool TKVBrowser::TakePlayerAddress(const QUrl& url) {
  const std::string address = ToCp1256(url.toString());
  if (address.size() < kPlayerScheme.size() ||
      !text::AsciiEqualIgnoringCase(address.substr(0, kPlayerScheme.size()), kPlayerScheme)) {
    return false;
  }
  if (Host != nullptr) Host->PlayerCalled(*this, address.substr(kPlayerScheme.size()));
  return true;
}

void TKVBrowser::LoadingEnded(bool ok, const QUrl& url, const QString& error) {
  navigating_ = false;
  const bool quiet = std::exchange(quiet_, false);
  if (Host == nullptr) return;
  if (!ok) {
    Host->LoadFailed(*this, ToCp1256(url.toString()), ToCp1256(error));
  } else if (!quiet) {
    Host->NavigateComplete(*this);
  }
}

void TKVBrowser::DownloadRequested(QWebEngineDownloadRequest* request) {
  if (request->page() != page_) return;
  const auto found =
      std::find_if(downloads_.begin(), downloads_.end(),
                   [&](const PendingDownload& d) { return d.url == request->url(); });
  // What the page itself would save is refused: a pane saves only what a script asks for.
  if (found == downloads_.end()) {
    request->cancel();
    return;
  }
  const QFileInfo target(found->file);
  downloads_.erase(found);
  QFile::remove(target.absoluteFilePath());
  request->setDownloadDirectory(target.absolutePath());
  request->setDownloadFileName(target.fileName());
  connect(request, &QWebEngineDownloadRequest::isFinishedChanged, this, [this, request] {
    if (Host == nullptr || !request->isFinished()) return;
    Host->DownloadEnded(*this, ToCp1256(request->url().toString()),
                        request->state() == QWebEngineDownloadRequest::DownloadCompleted);
  });
  request->accept();
}

}  // namespace orvessa::objects
