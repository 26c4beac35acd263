/*
 * Tests the wheel filter, which is installed on the whole application. Each wheel notch over a
 * page window should reach the callback exactly once, with that window and the notch's direction.
 * The fixture's callback records "page" or "other" and "up" or "down" for each report. The filter
 * is installed once the window is shown and is removed in the destructor. Each synthetic event
 * gets a rising timestamp, so the test can show that one event delivered twice counts once, while
 * two events in a row count twice.
 */
#include "app/page_wheel_filter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

namespace orvessa::app {
namespace {

// A window holding a list box and a label; the filter notes each notch it reports.
class PageWheelFilterTest : public testing::Test {
 protected:
  PageWheelFilterTest()
      : filter_([this](QWidget& window, bool up) {
          // Only the fixture window counts as the page; any other window is recorded as "other".
          notches_.push_back((&window == &window_ ? "page " : "other ") +
                             std::string(up ? "up" : "down"));
        }) {
    list_ = new QListWidget(&window_);
    for (int k = 0; k < 50; ++k) list_->addItem(QString::number(k));
    list_->resize(100, 60);
    label_ = new QLabel("label", &window_);
    label_->move(0, 80);
    window_.resize(200, 200);
    window_.show();
    // Installed on the application object, so the filter sees events sent to every widget, the
    // children included.
    QApplication::instance()->installEventFilter(&filter_);
  }
  ~PageWheelFilterTest() override { QApplication::instance()->removeEventFilter(&filter_); }

  void Turn(QWidget& widget, int delta) {
    QWheelEvent wheel(QPointF(5, 5), widget.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // A fresh timestamp keeps consecutive notches apart from each other.
    wheel.setTimestamp(++clock_);
    QApplication::sendEvent(&widget, &wheel);
  }

  // The same notch handed by Qt from a control that ignores it to the control's parent.
  void HandOn(QWidget& from, QWidget& to) {
    QWheelEvent wheel(QPointF(5, 5), from.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    wheel.setTimestamp(++clock_);
    QApplication::sendEvent(&from, &wheel);
    // The same event object, with one timestamp, is delivered twice: first to the label, then to
    // the window.
    QApplication::sendEvent(&to, &wheel);
  }

  QWidget window_;
  QListWidget* list_ = nullptr;
  QLabel* label_ = nullptr;
  std::vector<std::string> notches_;
  // Declared after window_ and notches_, which its callback uses. It is therefore built after them
  // and destroyed before them.
  PageWheelFilter filter_;
  quint64 clock_ = 0;
};

TEST_F(PageWheelFilterTest, EachNotchReachesThePageOnceWhateverIsUnderTheCursor) {
  struct Case {
    const char* why;
    QWidget* target;
    int delta;
    std::vector<std::string> notches;
  } cases[] = {
      {"a list box, which scrolls", list_->viewport(), -120, {"page down"}},
      {"a label, which hands the notch on to its page", label_, 120, {"page up"}},
      {"the page itself", &window_, 120, {"page up"}},
      {"a sideways notch", list_->viewport(), 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    notches_.clear();
    // A delta of 0 is a notch with no up or down, and the test expects it to report nothing.
    Turn(*c.target, c.delta);
    EXPECT_EQ(notches_, c.notches);
  }
  EXPECT_GT(list_->verticalScrollBar()->value(), 0) << "the list box still scrolls";

  notches_.clear();
  HandOn(*label_, window_);
  EXPECT_EQ(notches_, std::vector<std::string>{"page up"}) << "a notch handed on counts once";
  Turn(*label_, 120);
  Turn(*label_, 120);
  // The two turns add two reports to the one left by the handed-on notch, three in all.
  EXPECT_EQ(notches_.size(), 3u) << "two notches in a row count twice";
}

}  // namespace
}  // namespace orvessa::app
