#include "app/panes/flash_view.h"

#include <QEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWebEnginePage>
#include <QWebEngineSettings>

#include "app/panes/flash_host_page.h"
#include "app/panes/flash_invoke.h"
#include "app/panes/flash_movie_file.h"
#include "services/debug_log.h"
#include "services/dos_paths.h"

namespace orvessa::app {
namespace {

void MediaLine(const std::string& line) {
  services::DebugLine(services::DebugChannel::kMedia, line);
}

// Hands the host page's console lines to the view.
class HostPage final : public QWebEnginePage {
 public:
  HostPage(FlashView& view) : QWebEnginePage(&view), view_(view) {}

 protected:
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int,
                                const QString&) override {
    view_.Report(message);
  }

 private:
  FlashView& view_;
};

}  // namespace

FlashView::FlashView(objects::TKVFlash& flash, const std::filesystem::path& runtime_folder,
                     const services::DosPaths& paths, Events events)
    : QWebEngineView(&flash), flash_(flash), paths_(paths), events_(std::move(events)) {
  auto* host_page = new HostPage(*this);
  host_page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
  host_page->settings()->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
  setPage(host_page);
  setContextMenuPolicy(Qt::NoContextMenu);
  setGeometry(flash.rect());
  flash.installEventFilter(this);
  connect(host_page, &QWebEnginePage::loadFinished, this, [this](bool) {
    ready_ = true;
    for (const QString& script : std::exchange(waiting_, {})) page()->runJavaScript(script);
  });
  const QString folder = QString::fromStdString(runtime_folder.string());
  setHtml(FlashHostPage(), QUrl::fromLocalFile(folder.endsWith('/') ? folder : folder + '/'));
  flash.AttachRuntime(this);
}

FlashView::~FlashView() {
  flash_.AttachRuntime(nullptr);
}

bool FlashView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &flash_ && event->type() == QEvent::Resize) setGeometry(flash_.rect());
  return QWebEngineView::eventFilter(watched, event);
}

std::string FlashView::PaneName() const {
  return flash_.objectName().toStdString();
}

void FlashView::RunWhenReady(const QString& script) {
  if (ready_) {
    page()->runJavaScript(script);
  } else {
    waiting_.push_back(script);
  }
}

void FlashView::LoadMovie() {
  if (flash_.Movie.empty()) return;
  const std::filesystem::path file = paths_.ToHost(flash_.Movie);
  if (const auto problem = MovieFileProblem(file)) {
    MediaLine("Flash movie of " + PaneName() + ": " + *problem);
    return;
  }
  if (!flash_.Loop) {
    MediaLine("STUB: the Flash movie of " + PaneName() + " loops although its loop is off");
  }
  if (flash_.FrameNum > 0) GotoFrame(flash_.FrameNum);
  RunWhenReady(FlashLoadScript(QUrl::fromLocalFile(QString::fromStdString(file.string())),
                               FlashMovieOptions(flash_)));
}

void FlashView::Play() {
  RunWhenReady("orvessa.play();");
}

void FlashView::Stop() {
  RunWhenReady("orvessa.stop();");
}

void FlashView::SettingsChanged() {
  MediaLine("STUB: " + PaneName() +
            ": loop, menu, quality and scale mode apply when its movie is next loaded");
}

void FlashView::GotoFrame(int frame) {
  MediaLine("STUB: the Flash movie of " + PaneName() + " cannot go to frame " +
            std::to_string(frame));
}

void FlashView::SetVariable(const std::string& name, const std::string&) {
  MediaLine("STUB: the Flash movie of " + PaneName() + " cannot set its variable " + name);
}

std::optional<std::string> FlashView::GetVariable(const std::string& name) {
  MediaLine("STUB: the Flash movie of " + PaneName() + " cannot read its variable " + name);
  return std::nullopt;
}

void FlashView::Report(const QString& line) {
  if (!line.startsWith(QLatin1String(kFlashReportPrefix))) return;
  const QJsonObject message =
      QJsonDocument::fromJson(line.mid(int(std::size(kFlashReportPrefix)) - 1).toUtf8()).object();
  if (message.contains("fs")) {
    const QJsonArray fs = message["fs"].toArray();
    if (events_.fs_command) {
      events_.fs_command(fs[0].toString().toStdString(), fs[1].toString().toStdString());
    }
  } else if (message.contains("call")) {
    if (events_.flash_call) {
      events_.flash_call(
          InvokeRequestXml(message["call"].toString(), message["args"].toArray()).toStdString());
    }
  } else if (message.contains("error")) {
    MediaLine("Flash movie of " + PaneName() + ": " + message["error"].toString().toStdString());
  }
}

}  // namespace orvessa::app
