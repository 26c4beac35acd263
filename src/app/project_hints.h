#pragma once

#include <QColor>
#include <QCursor>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace orvessa::container {
struct Application;
}

namespace orvessa::app {

// How the presentation's hints look and when they come and go.
struct HintSettings {
  QColor window_color;
  QColor text_color;
  QString font_family;
  int show_pause_ms = 0;
  // 0 or less: as long as the window system keeps a hint of its length.
  int hide_pause_ms = 0;
  bool follow_mouse = false;
};

HintSettings HintSettingsOf(const container::Application& application);

// Shows the hints of every window in the presentation's colours and font, after its pause and
// for its time; with `follow_mouse` a hint on show moves with the mouse. Install it on the
// application.
class ProjectHints : public QObject {
 public:
  // `cursor` tells where the mouse is on the screen.
  explicit ProjectHints(std::function<QPoint()> cursor = [] { return QCursor::pos(); });
  void Apply(const HintSettings& settings);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Show(QPoint where);
  void Follow();

  std::function<QPoint()> cursor_;
  HintSettings settings_;
  QPointer<QWidget> hinted_;
  QPoint shown_at_;
  // Runs only while a hint that follows the mouse is on show.
  QTimer follow_;
};

}  // namespace orvessa::app
