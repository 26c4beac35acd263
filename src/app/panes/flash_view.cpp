/*
 * Hosts one Flash pane's movie in a web view laid over the pane, and serves the pane's runtime
 * calls. The host page loads asynchronously, so RunWhenReady queues scripts until OnLoadFinished
 * runs them in order. LoadMovie checks the file, tries to write a copy that carries the pane's
 * callbacks into a temporary folder, and loads that copy. The has_callbacks_ flag it leaves
 * decides whether GotoFrame, SetVariable and GetVariable can act. The page's console lines come
 * back through Report, which turns them into Events calls or log lines.
 */
#include "app/panes/flash_view.h"

#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include "app/panes/flash_host_page.h"
#include "app/panes/flash_invoke.h"
#include "app/panes/flash_movie_file.h"
#include "app/panes/flash_movie_rewrite.h"
#include "objects/web_module.h"
#include "objects/web_view.h"
#include "services/debug_log.h"
#include "services/dos_paths.h"

namespace orvessa::app {
namespace {

// How long a variable read waits for the movie's answer.
constexpr int kReadTimeoutMs = 2000;

void MediaLine(const std::string& line) {
  services::DebugLine(services::DebugChannel::kMedia, line);
}

}  // namespace

FlashView::FlashView(objects::TKVFlash& flash, const std::filesystem::path& runtime_folder,
                     const services::DosPaths& paths, Events events)
    : QWidget(&flash),
      flash_(flash),
      web_(objects::CreateWebView(this)),
      paths_(paths),
      events_(std::move(events)) {
  // The view covers the pane. The event filter keeps it sized to the pane, and AttachRuntime,
  // undone in the destructor, routes the pane's calls here.
  setGeometry(flash.rect());
  flash.installEventFilter(this);
  flash.AttachRuntime(this);
  // Without a web view the widget stays empty, and RunWhenReady drops every script.
  if (web_ == nullptr) {
    MediaLine("Flash movie of " + PaneName() + ": no web views, so no movie");
    return;
  }
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(web_);
  web_->SetContextMenuEnabled(false);
  // Handed on from the event loop: the web engine answers no script call of a variable read
  // made while it is still delivering the line.
  web_->OnConsoleMessage = [this](const QString& message) {
    QTimer::singleShot(0, this, [this, message] { Report(message); });
  };
  web_->OnLoadFinished = [this](bool) {
    // waiting_ is emptied before its scripts run, in the order they were queued.
    ready_ = true;
    for (const QString& script : std::exchange(waiting_, {})) web_->RunJavaScript(script, {});
  };
  const QString folder = QString::fromStdString(runtime_folder.string());
  // The base must end in '/' for "ruffle.js" to resolve inside the folder: "/opt/rt" becomes
  // "/opt/rt/", whereas without the slash the script would resolve to "/opt/ruffle.js".
  web_->SetHtml(FlashHostPage(), QUrl::fromLocalFile(folder.endsWith('/') ? folder : folder + '/'));
}

FlashView::~FlashView() {
  flash_.AttachRuntime(nullptr);
}

bool FlashView::eventFilter(QObject* watched, QEvent* event) {
  // The base filter returns false here, so the resize still reaches the pane.
  if (watched == &flash_ && event->type() == QEvent::Resize) setGeometry(flash_.rect());
  return QWidget::eventFilter(watched, event);
}

std::string FlashView::PaneName() const {
  return flash_.objectName().toStdString();
}

void FlashView::RunWhenReady(const QString& script) {
  if (web_ == nullptr) return;
  if (ready_) {
    web_->RunJavaScript(script, {});
  } else {
    waiting_.push_back(script);
  }
}

void FlashView::LoadMovie() {
  // A pane without a movie loads nothing.
  if (flash_.Movie.empty()) return;
  const std::filesystem::path file = paths_.ToHost(flash_.Movie);
  if (const auto problem = MovieFileProblem(file)) {
    MediaLine("Flash movie of " + PaneName() + ": " + *problem);
    return;
  }
  const std::filesystem::path movie = MovieWithCallbacks(file);
  // These options are kept so SettingsChanged can tell which settings differ from those of the
  // movie on show.
  loaded_options_ = FlashMovieOptions(flash_);
  RunWhenReady(FlashLoadScript(QUrl::fromLocalFile(QString::fromStdString(movie.string())),
                               loaded_options_));
  // The rewritten copy already handles the loop and the start frame; these lines only log a STUB
  // when there is no copy.
  if (!flash_.Loop) CanCall("stop at its last frame");
  if (flash_.FrameNum > 0) CanCall("start at frame " + std::to_string(flash_.FrameNum));
}

std::filesystem::path FlashView::MovieWithCallbacks(const std::filesystem::path& file) {
  has_callbacks_ = false;
  QFile in(QString::fromStdString(file.string()));
  // With no temporary folder or an unreadable file, the original file is loaded and the callbacks
  // are marked missing.
  if (!copies_.isValid() || !in.open(QIODevice::ReadOnly)) return file;
  const std::optional<std::string> movie =
      WithPaneCallbacks(in.readAll().toStdString(), MovieStart{flash_.Loop, flash_.FrameNum});
  if (!movie) return file;
  // Each load writes a new numbered copy (movie1.swf, movie2.swf and so on), and the copies go
  // when copies_ removes its folder.
  const QString copy = copies_.filePath(QString("movie%1.swf").arg(++copies_made_));
  QFile out(copy);
  // A failed or short write falls back to the original file.
  if (!out.open(QIODevice::WriteOnly) ||
      out.write(movie->data(), static_cast<qint64>(movie->size())) !=
          static_cast<qint64>(movie->size())) {
    return file;
  }
  has_callbacks_ = true;
  return copy.toStdString();
}

bool FlashView::CanCall(const std::string& what) const {
  if (!has_callbacks_) {
    MediaLine("STUB: the Flash movie of " + PaneName() + " cannot " + what +
              ": only a movie of the first ActionScript, not LZMA-compressed, can");
  }
  return has_callbacks_;
}

void FlashView::Play() {
  RunWhenReady("orvessa.play();");
}

void FlashView::Stop() {
  RunWhenReady("orvessa.stop();");
}

// The loop changes at once; the runtime takes the other settings only with a movie.
void FlashView::SettingsChanged() {
  if (has_callbacks_) {
    // Sets the flag through the movie's own set callback: "" when the movie loops, "1" when it
    // should stop at its end.
    RunWhenReady(FlashCallScript(kSetCallback, {kStopAtEndVariable, flash_.Loop ? "" : "1"}));
  } else if (!flash_.Loop) {
    CanCall("stop at its last frame");
  }
  QJsonObject options = FlashMovieOptions(flash_);
  // Copying the loaded autoplay leaves play state out of the comparison. Before any load,
  // loaded_options_ is empty, so nothing is logged.
  options["autoplay"] = loaded_options_["autoplay"];
  if (!loaded_options_.isEmpty() && options != loaded_options_) {
    MediaLine("STUB: " + PaneName() +
              ": menu, quality and scale mode apply when its movie is next loaded");
  }
}

void FlashView::GotoFrame(int frame) {
  if (!CanCall("go to frame " + std::to_string(frame))) return;
  RunWhenReady(FlashCallScript(kGotoCallback, {QString::number(frame)}));
}

void FlashView::SetVariable(const std::string& name, const std::string& value) {
  if (!CanCall("set its variable " + name)) return;
  RunWhenReady(
      FlashCallScript(kSetCallback, {QString::fromStdString(name), QString::fromStdString(value)}));
}

// Scripts wait for the answer, so the page runs the call while the rest of the program waits
// (user input is held back meanwhile).
std::optional<std::string> FlashView::GetVariable(const std::string& name) {
  // Before the page has loaded there is nothing to ask, so the read fails at once instead of
  // waiting.
  if (!ready_ || !CanCall("read its variable " + name)) return std::nullopt;
  QEventLoop loop;
  QVariant answer;
  bool answered = false;
  // If the timeout has already ended the loop and the loop has been destroyed, a late callback
  // sees the null pointer and leaves the dead locals alone.
  QPointer<QEventLoop> waiting(&loop);
  web_->RunJavaScript(FlashCallScript(kGetCallback, {QString::fromStdString(name)}),
                      [&answer, &answered, waiting](const QVariant& result) {
                        if (!waiting) return;
                        answer = result;
                        answered = true;
                        waiting->quit();
                      });
  // The timer is tied to the loop, so the wait ends with no answer after 2000 ms at most.
  QTimer::singleShot(kReadTimeoutMs, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  // The page's call gives null when there is no callback or no player, or when the call throws, so
  // each of these reads as no value.
  if (!answered || answer.isNull() || !answer.isValid()) return std::nullopt;
  return answer.toString().toStdString();
}

void FlashView::Report(const QString& line) {
  if (!line.startsWith(QLatin1String(kFlashReportPrefix))) return;
  const QJsonObject message =
      QJsonDocument::fromJson(line.mid(int(std::size(kFlashReportPrefix)) - 1).toUtf8()).object();
  if (message.contains("fs")) {
    const QJsonArray fs = message["fs"].toArray();
    if (events_.fs_command) {
      // An args value that is not text reads as an empty string.
      events_.fs_command(fs[0].toString().toStdString(), fs[1].toString().toStdString());
    }
  } else if (message.contains("call")) {
    if (events_.flash_call) {
      // The call's name and its JSON arguments become the invoke XML handed to flash_call.
      events_.flash_call(
          InvokeRequestXml(message["call"].toString(), message["args"].toArray()).toStdString());
    }
  } else if (message.contains("error")) {
    // Load errors are only logged.
    MediaLine("Flash movie of " + PaneName() + ": " + message["error"].toString().toStdString());
  }
}

}  // namespace orvessa::app
