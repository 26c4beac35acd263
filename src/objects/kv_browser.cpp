#include "objects/kv_browser.h"

#include <QFile>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

#include "objects/browser_host.h"
#include "objects/palette_color.h"
#include "objects/qt_text.h"
#include "objects/web_module.h"
#include "services/codepage.h"
#include "services/debug_log.h"
#include "text/ascii_case.h"

namespace orvessa::objects {
namespace {

constexpr std::string_view kPlayerScheme = "kv:";

std::string ToCp1256(const QString& text) {
  return services::Utf8ToCp1256(text.toStdString());
}

bool IsPlayerAddress(const QUrl& url) {
  const std::string address = ToCp1256(url.toString());
  return address.size() >= kPlayerScheme.size() &&
         text::AsciiEqualIgnoringCase(address.substr(0, kPlayerScheme.size()), kPlayerScheme);
}

// The pane's own style sheet in the document: text selection and scroll bars off. Written
// again into every document once it has loaded.
QString DocumentStyleScript(bool text_selection, bool scroll_bars) {
  QString css;
  if (!text_selection) css += "*{-webkit-user-select:none!important;user-select:none!important}";
  if (!scroll_bars) css += "::-webkit-scrollbar{display:none!important}";
  return "(function(){var s=document.getElementById('orvessa-pane-style');"
         "if(!s){s=document.createElement('style');s.id='orvessa-pane-style';"
         "(document.head||document.documentElement).appendChild(s);}"
         "s.textContent='" +
         css + "';})()";
}

}  // namespace

TKVBrowser::TKVBrowser(QWidget* parent) : QFrame(parent) {
  SetPaletteColor(*this, QPalette::Window, 0xFFFFFF);
  setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  ApplySettings();
}

void TKVBrowser::ApplySettings() {
  // The sunken two-pixel edge of a 3-D border, the same in every widget style.
  setFrameStyle(Border3D ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
  setLineWidth(2);
  if (!view_) return;
  view_->SetContextMenuEnabled(ContextMenu);
  view_->SetOffline(Offline);
  view_->setAcceptDrops(RegisterAsDropTarget);
  ApplyDocumentStyle();
}

void TKVBrowser::ApplyDocumentStyle() {
  if (view_ && !view_->Url().isEmpty()) {
    view_->RunJavaScript(DocumentStyleScript(TextSelection, ScrollBars), nullptr);
  }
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
  if (TakePlayerAddress(url) || !EnsureView()) return;
  StartNavigation();
  view_->Load(url);
}

// Counted as under way even when there is no page to go to, so that the reload after the
// operation cannot overtake one; the quiet reloads wait for the next document then.
void TKVBrowser::GoBack() {
  if (!view_) return;
  StartNavigation();
  view_->Back();
}

void TKVBrowser::GoForward() {
  if (!view_) return;
  StartNavigation();
  view_->Forward();
}

void TKVBrowser::Reload() {
  if (!view_ || view_->Url().isEmpty()) return;
  StartNavigation();
  view_->Reload();
}

void TKVBrowser::Stop() {
  if (view_) view_->Stop();
}

void TKVBrowser::ReloadQuietly() {
  if (!view_ || navigating_ || view_->Url().isEmpty()) return;
  navigating_ = true;
  quiet_ = true;
  view_->Reload();
}

void TKVBrowser::Download(std::string_view address, std::string_view file) {
  const QUrl url = Resolve(address);
  const QString target =
      Host != nullptr ? QString::fromStdString(Host->HostFile(file).string()) : FromCp1256(file);
  if (!EnsureView()) return;
  // Saved over an older file, not beside it under a new name.
  QFile::remove(target);
  const QPointer<TKVBrowser> alive(this);
  const std::string shown = ToCp1256(url.toString());
  view_->Download(url, target, [alive, shown](bool ok) {
    if (alive && alive->Host != nullptr) alive->Host->DownloadEnded(*alive, shown, ok);
  });
}

void TKVBrowser::StartNavigation() {
  navigating_ = true;
  quiet_ = false;
}

bool TKVBrowser::EnsureView() {
  if (view_) return true;
  if (view_failed_) return false;
  WebView* view = CreateWebView(this);
  if (view == nullptr) {
    view_failed_ = true;
    services::DebugLine(services::DebugChannel::kLoader,
                        "browser " + objectName().toStdString() + " has no web engine");
    return false;
  }
  layout()->addWidget(view);
  setFocusProxy(view);
  view_ = view;
  view->ConfineLocalContent(
      [this](const QUrl& file) { return Host != nullptr && Host->OwnFile(file); });
  ConnectView();
  ApplySettings();
  view->show();
  return true;
}

void TKVBrowser::ConnectView() {
  view_->OnNavigationRequest = [this](const WebView::Navigation& navigation) {
    return NavigationRequested(navigation);
  };
  view_->OnNewWindowRequest = [this](const QUrl&) {
    return Host == nullptr || !Host->NewWindow(*this);
  };
  view_->OnLoadProgress = [this](int percent) {
    if (Host != nullptr && !quiet_) Host->ProgressChanged(*this, percent, 100);
  };
  view_->OnLoadFinished = [this](bool ok) { LoadingEnded(ok); };
  view_->OnTitleChanged = [this](const QString& title) {
    if (Host != nullptr) Host->TitleChanged(*this, ToCp1256(title));
  };
  view_->OnStatusTextChanged = [this](const QString& text) {
    if (Host != nullptr) Host->StatusTextChanged(*this, ToCp1256(text));
  };
}

bool TKVBrowser::NavigationRequested(const WebView::Navigation& navigation) {
  bool go = true;
  if (IsPlayerAddress(navigation.url)) {
    if (MayCallPlayer(navigation)) TakePlayerAddress(navigation.url);
    go = false;
  } else if (Host != nullptr && navigation.type != WebView::NavigationType::kReload) {
    // A reload, ours or the page's own, goes ahead without the before-navigate script.
    const BrowserNavigation request{ToCp1256(navigation.url.toString()),
                                    std::to_string(static_cast<int>(navigation.type)), "", "", ""};
    go = !Host->BeforeNavigate(*this, request);
  }
  if (!go && navigation.main_frame) refused_ = navigation.url;
  if (go && navigation.main_frame) loading_ = navigation.url;
  return go;
}

bool TKVBrowser::TakePlayerAddress(const QUrl& url) {
  if (!IsPlayerAddress(url)) return false;
  const std::string address = ToCp1256(url.toString());
  if (Host != nullptr) Host->PlayerCalled(*this, address.substr(kPlayerScheme.size()));
  return true;
}

bool TKVBrowser::MayCallPlayer(const WebView::Navigation& navigation) {
  // A redirection comes from the address being loaded: a server's answer, or a script of the
  // document still loading there.
  const bool redirected =
      navigation.type == WebView::NavigationType::kRedirect && loading_.isValid();
  const QUrl& from = redirected ? loading_ : navigation.document;
  if (Host != nullptr && Host->OwnFile(from)) return true;
  services::DebugLine(services::DebugChannel::kWeb, "browser " + objectName().toStdString() +
                                                        " refused " +
                                                        navigation.url.toString().toStdString() +
                                                        " from " + from.toString().toStdString());
  return false;
}

void TKVBrowser::LoadingEnded(bool ok) {
  navigating_ = false;
  loading_ = QUrl();
  const bool quiet = std::exchange(quiet_, false);
  // A navigation that a script or the player refused ends as a failure of the engine's.
  const bool refused = std::exchange(refused_, QUrl()).isValid();
  if (ok) ApplyDocumentStyle();
  if (Host == nullptr || (!ok && refused)) return;
  if (!ok) {
    Host->LoadFailed(*this, ToCp1256(view_->Url().toString()), "the page did not load");
  } else if (!quiet) {
    Host->NavigateComplete(*this);
  }
}

}  // namespace orvessa::objects
