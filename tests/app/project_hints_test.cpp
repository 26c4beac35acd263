/*
 * Checks ProjectHints, which shows tool-tips with a project's colours, font and pauses.
 * HintSettingsOf reads these from the application record. Apply installs them, and the event
 * filter set on the whole application answers tool-tip requests. The fixture builds a page with a
 * hinted and an unhinted label, moves the real mouse over the hinted one and gives ProjectHints a
 * cursor function that reads `cursor_`, so tests can move the pointer it sees. ShownTip finds the
 * visible tip window by its class.
 */
#include "app/project_hints.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QLabel>
#include <QStyle>
#include <QTest>
#include <QToolTip>

#include "container/project.h"

namespace orvessa::app {
namespace {

TEST(HintSettings, ComeFromTheApplicationRecord) {
  container::Application application;
  application.options.hint_color = 0x0000FF;       // red, stored as red + 256 · green + …
  application.options.hint_text_color = 0xFF0000;  // blue
  application.options.hint_hide_pause = 1500;
  application.options.hints_follow_mouse = true;
  application.hint_pause = 300;
  const HintSettings settings = HintSettingsOf(application);
  // 0x0000FF has 255 in its low byte, so it is read as red, and 0xFF0000 as blue.
  EXPECT_EQ(settings.window_color, QColor(255, 0, 0));
  EXPECT_EQ(settings.text_color, QColor(0, 0, 255));
  // The font family is always Tahoma; the record does not supply it.
  EXPECT_EQ(settings.font_family, "Tahoma");
  EXPECT_EQ(settings.show_pause_ms, 300);
  EXPECT_EQ(settings.hide_pause_ms, 1500);
  EXPECT_TRUE(settings.follow_mouse);

  application.hint_pause = -5;
  // A negative pause is raised to 0.
  EXPECT_EQ(HintSettingsOf(application).show_pause_ms, 0);
}

QWidget* ShownTip() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    // Matched by class name, since Qt's tip window class is not public.
    if (widget->inherits("QTipLabel") && widget->isVisible()) return widget;
  }
  return nullptr;
}

// A page with a hinted child and a child without a hint, and the hints installed; the tool-tip
// look and the application's style are given back afterwards.
class ProjectHintsTest : public testing::Test {
 protected:
  ProjectHintsTest() {
    page_.setToolTip("page hint");
    hinted_->setToolTip("object hint");
    page_.setGeometry(100, 100, 200, 100);
    hinted_->setGeometry(0, 0, 120, 80);
    plain_->setGeometry(130, 0, 50, 20);
    page_.show();
    // The window system keeps a hint only while the real mouse is over its object.
    cursor_ = hinted_->mapToGlobal(QPoint(70, 60));
    // Point 70,60 lies inside the 120×80 hinted label. The short wait lets the window system
    // register the move before any hint is asked for.
    QCursor::setPos(cursor_);
    QTest::qWait(50);
    // Installed last, after the page is shown and the mouse placed.
    QApplication::instance()->installEventFilter(&hints_);
  }
  // Apply changes application-wide tool-tip palette, font and style, so they are put back for
  // later tests.
  ~ProjectHintsTest() override {
    QToolTip::hideText();
    QToolTip::setPalette(palette_);
    QToolTip::setFont(font_);
    QApplication::setStyle(style_name_);
  }

  HintSettings Settings(bool follow, int hide_pause_ms) const {
    // Yellow on navy with a 250 ms show pause, values the record test does not use, so the shown
    // look can only come from Apply.
    return {QColor(255, 255, 0), QColor(0, 0, 128), "Tahoma", 250, hide_pause_ms, follow};
  }

  static void AskForHint(QWidget& widget) {
    const QPoint local(70, 60);
    // The event goes straight to the widget, so no real hover pause is needed.
    QHelpEvent help(QEvent::ToolTip, local, widget.mapToGlobal(local));
    QApplication::sendEvent(&widget, &help);
  }

  const QPalette palette_ = QToolTip::palette();
  const QFont font_ = QToolTip::font();
  const QString style_name_ = QApplication::style()->name();
  QWidget page_;
  QLabel* hinted_ = new QLabel("a", &page_);
  QLabel* plain_ = new QLabel("b", &page_);
  QPoint cursor_;
  ProjectHints hints_{[this] { return cursor_; }};
};

TEST_F(ProjectHintsTest, HintsTakeTheProjectsLookAndPause) {
  hints_.Apply(Settings(false, 0));
  // The show pause reaches Qt as the style's tool-tip wake-up delay, so Apply must have set a
  // style.
  EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 250);
  AskForHint(*hinted_);
  QWidget* tip = ShownTip();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(QToolTip::text(), "object hint");
  EXPECT_EQ(tip->palette().color(QPalette::ToolTipBase), QColor(255, 255, 0));
  EXPECT_EQ(tip->palette().color(QPalette::ToolTipText), QColor(0, 0, 128));
  EXPECT_EQ(tip->font().family(), "Tahoma") << QToolTip::font().family().toStdString();
}

TEST_F(ProjectHintsTest, AnObjectWithoutAHintShowsItsPagesAndAPageWithoutNone) {
  hints_.Apply(Settings(false, 0));
  AskForHint(*plain_);
  EXPECT_EQ(QToolTip::text(), "page hint");
  QToolTip::hideText();
  // The next request is made only once the old tip has gone, or ShownTip could find the old one.
  ASSERT_TRUE(QTest::qWaitFor([] { return ShownTip() == nullptr; }, 2000));
  page_.setToolTip({});
  AskForHint(*plain_);
  EXPECT_EQ(ShownTip(), nullptr);
}

TEST_F(ProjectHintsTest, AHintGoesAfterItsHidePause) {
  // 0 leaves it to the window system, which keeps a short hint for seconds.
  for (const int hide_pause_ms : {50, 0}) {
    SCOPED_TRACE(hide_pause_ms);
    hints_.Apply(Settings(false, hide_pause_ms));
    AskForHint(*hinted_);
    ASSERT_NE(ShownTip(), nullptr);
    QTest::qWait(400);
    // With 50 ms the tip is gone after 400 ms. With 0 it must still be there.
    EXPECT_EQ(ShownTip() == nullptr, hide_pause_ms == 50);
    QToolTip::hideText();
    ASSERT_TRUE(QTest::qWaitFor([] { return ShownTip() == nullptr; }, 2000));
  }
}

TEST_F(ProjectHintsTest, AHintFollowsTheMouseOnlyWhenAskedTo) {
  for (const bool follow : {false, true}) {
    SCOPED_TRACE(follow ? "follows" : "stays");
    hints_.Apply(Settings(follow, 0));
    cursor_ = hinted_->mapToGlobal(QPoint(70, 60));
    AskForHint(*hinted_);
    QWidget* tip = ShownTip();
    ASSERT_NE(tip, nullptr);
    const QPoint first = tip->pos();
    // Only the reported cursor moves, by (−40, −30). The tip follows by the same amount only when
    // follow is on.
    cursor_ -= QPoint(40, 30);
    QTest::qWait(100);
    ASSERT_NE(ShownTip(), nullptr);
    EXPECT_EQ(ShownTip()->pos() - first, follow ? QPoint(-40, -30) : QPoint(0, 0));
    QToolTip::hideText();
    ASSERT_TRUE(QTest::qWaitFor([] { return ShownTip() == nullptr; }, 2000));
  }
}

}  // namespace
}  // namespace orvessa::app
