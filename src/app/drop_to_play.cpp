/*
 * Lets every top-level window of the player take dropped files, handing each playable one to a
 * launcher, by default a new process of this same program. The object filters events for the whole
 * application, so windows made later are covered too. Show makes a window accept drops. Drag enter
 * and move are accepted only when something in the drag is playable, and a drop launches every
 * playable path in the order dropped.
 */
#include "app/drop_to_play.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QProcess>
#include <QUrl>
#include <QWidget>

#include "app/disc_image.h"
#include "app/disc_presentation.h"

namespace orvessa::app {
namespace {

// Only local files count: other URLs are passed over, and missing mime data or data without URLs
// gives no paths.
std::vector<std::filesystem::path> DroppedPaths(const QMimeData* data) {
  std::vector<std::filesystem::path> paths;
  if (data == nullptr || !data->hasUrls()) return paths;
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) paths.emplace_back(url.toLocalFile().toStdString());
  }
  return paths;
}

}  // namespace

std::vector<std::filesystem::path> PlayablePaths(const std::vector<std::filesystem::path>& paths) {
  std::vector<std::filesystem::path> playable;
  for (const auto& path : paths) {
    std::error_code error;
    // The error_code overloads are used, so a path that does not exist makes both tests false
    // instead of throwing. A folder passes whatever its name.
    const bool folder = std::filesystem::is_directory(path, error);
    const bool file = std::filesystem::is_regular_file(path, error);
    if (folder || (file && (IsDiscImageName(path) || IsPresentationFile(path)))) {
      playable.push_back(path);
    }
  }
  return playable;
}

DropToPlay::DropToPlay(Launcher launch) : launch_(std::move(launch)) {
  QCoreApplication::instance()->installEventFilter(this);
}

DropToPlay::~DropToPlay() {
  // The application object may already be gone when this filter is destroyed.
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

void DropToPlay::StartPlayerProcess(const std::filesystem::path& file) {
  QProcess::startDetached(QCoreApplication::applicationFilePath(),
                          {QString::fromStdString(file.string())});
}

bool DropToPlay::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  // Child widgets are passed over, so a drag is judged once, at its window.
  if (widget == nullptr || !widget->isWindow()) return false;
  switch (event->type()) {
    case QEvent::Show:
      // Qt offers drags only to widgets that take drops.
      widget->setAcceptDrops(true);
      return false;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDropEvent*>(event);
      if (PlayablePaths(DroppedPaths(drag->mimeData())).empty()) return false;
      drag->acceptProposedAction();
      // Returning true keeps the window's own drag handling from seeing the event.
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      const auto playable = PlayablePaths(DroppedPaths(drop->mimeData()));
      if (playable.empty()) return false;
      // Each playable path gets its own launch, so dropping three files starts three players.
      for (const auto& path : playable) launch_(path);
      drop->acceptProposedAction();
      return true;
    }
    default:
      return false;
  }
}

}  // namespace orvessa::app
