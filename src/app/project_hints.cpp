#include "app/project_hints.h"

#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QPalette>
#include <QProxyStyle>
#include <QToolTip>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "container/project.h"
#include "objects/colors.h"

namespace orvessa::app {
namespace {

// The application's own style with the presentation's pause before a hint.
class HintPauseStyle : public QProxyStyle {
 public:
  HintPauseStyle(const QString& base, int pause_ms) : QProxyStyle(base), pause_ms_(pause_ms) {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* answer) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return pause_ms_;
    return QProxyStyle::styleHint(hint, option, widget, answer);
  }

 private:
  int pause_ms_;
};

QWidget* ShownTip() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->inherits("QTipLabel") && widget->isVisible()) return widget;
  }
  return nullptr;
}

}  // namespace

HintSettings HintSettingsOf(const container::Application& application) {
  const container::ApplicationOptions& options = application.options;
  HintSettings settings;
  settings.window_color = objects::ColorFromRgbValue(static_cast<int>(options.hint_color));
  settings.text_color = objects::ColorFromRgbValue(static_cast<int>(options.hint_text_color));
  settings.font_family = QStringLiteral("Tahoma");
  settings.show_pause_ms = std::max(application.hint_pause, 0);
  settings.hide_pause_ms = options.hint_hide_pause;
  settings.follow_mouse = options.hints_follow_mouse;
  return settings;
}

ProjectHints::ProjectHints(std::function<QPoint()> cursor) : cursor_(std::move(cursor)) {
  // About one look per frame of the screen.
  follow_.setInterval(16);
  follow_.callOnTimeout(this, [this] { Follow(); });
}

void ProjectHints::Apply(const HintSettings& settings) {
  settings_ = settings;
  // A new style resets the tool tips' palette and font, so it comes first.
  QApplication::setStyle(new HintPauseStyle(QApplication::style()->name(), settings.show_pause_ms));
  QPalette palette = QToolTip::palette();
  palette.setColor(QPalette::ToolTipBase, settings.window_color);
  palette.setColor(QPalette::ToolTipText, settings.text_color);
  QToolTip::setPalette(palette);
  QFont font = QToolTip::font();
  font.setFamily(settings.font_family);
  QToolTip::setFont(font);
}

bool ProjectHints::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ToolTip || !watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  // A widget without a hint passes the question on to its parent.
  if (widget->toolTip().isEmpty()) return false;
  hinted_ = widget;
  Show(static_cast<QHelpEvent*>(event)->globalPos());
  if (settings_.follow_mouse) follow_.start();
  return true;
}

void ProjectHints::Show(QPoint where) {
  shown_at_ = where;
  QToolTip::showText(where, hinted_->toolTip(), hinted_, QRect(),
                     settings_.hide_pause_ms > 0 ? settings_.hide_pause_ms : -1);
}

// The window system keeps a hint where it was shown while its text stays the same, so the hint's
// window itself moves along.
void ProjectHints::Follow() {
  QWidget* tip = ShownTip();
  if (!hinted_ || tip == nullptr) {
    follow_.stop();
    return;
  }
  const QPoint cursor = cursor_();
  tip->move(tip->pos() + cursor - std::exchange(shown_at_, cursor));
}

}  // namespace orvessa::app
