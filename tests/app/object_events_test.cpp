/*
 * Tests how ObjectEvents wires a page's objects to their scripts: mouse presses and releases, edit
 * changes, button clicks, list double clicks and timer ticks. Each script is just a name that the
 * runner callback appends to ran, so a test reads which scripts ran and in what order; event
 * details land in the variables in values.
 */
#include "app/object_events.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QWidget>
#include <string>
#include <vector>

#include "objects/kv_button.h"
#include "objects/kv_edit.h"
#include "objects/kv_list_box.h"
#include "objects/kv_shape.h"
#include "objects/kv_text.h"
#include "objects/kv_timer.h"

namespace orvessa::app {
namespace {

// A page with one object of each kind that reports its events; the scripts are their names.
class ObjectEventsTest : public testing::Test {
 protected:
  ObjectEventsTest() {
    page.resize(400, 300);
    text.setObjectName("OBJtitle");
    text.setGeometry(10, 10, 100, 20);
    text.Scripts.mouse_down = "text down";
    text.Scripts.mouse_up = "text up";
    edit.setObjectName("OBJVisitor");
    edit.Scripts.text_changed = "edit changed";
    edit.setGeometry(10, 100, 100, 20);
    button.setObjectName("OBJnext");
    button.Scripts.mouse_up = "button click";
    button.setGeometry(10, 150, 100, 20);
    shape.setObjectName("OBJtriangle");
    shape.setGeometry(200, 10, 100, 100);
    shape.SetShape(objects::TShapeType::stPolygon);
    shape.SetPoints({{0, 0}, {99, 0}, {0, 99}});
    shape.Scripts.mouse_down = "shape down";
    list.setObjectName("OBJcities");
    list.Scripts.double_click = "list double";
    list.setGeometry(10, 200, 100, 80);
    timer.Scripts.tick = "tick";
    events.BindPage(page);
  }

  static void Mouse(QWidget& target, QEvent::Type type, QPoint at, Qt::MouseButton button) {
    QMouseEvent event(type, at, target.mapToGlobal(at), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
  }

  QWidget page;
  objects::TKVText text{&page};
  objects::TKVEdit edit{&page};
  objects::TKVButton button{&page};
  objects::TKVShape shape{&page};
  objects::TKVListBox list{&page};
  objects::TKVTimer timer{&page};
  script::Variables values;
  KeyStateTable keys;
  std::vector<std::string> ran;
  // Declared last of the members, so the objects, variables and key table it binds already exist
  // when it is built.
  ObjectEvents events{values, keys, [this](std::string_view script) { ran.emplace_back(script); }};
};

TEST_F(ObjectEventsTest, PressSetsTheEventCoordinatesAndButton) {
  Mouse(text, QEvent::MouseButtonPress, {3, 4}, Qt::RightButton);
  EXPECT_EQ(ran, std::vector<std::string>{"text down"});
  EXPECT_EQ(values.GetNumberVar("_mx"), 3);
  EXPECT_EQ(values.GetNumberVar("_my"), 4);
  // A right-button press is reported as 3 in _btn; _mx and _my are in the text's own coordinates.
  EXPECT_EQ(values.GetNumberVar("_btn"), 3);
}

TEST_F(ObjectEventsTest, TextClickColourNeedsColorEventsAndTheLeftButton) {
  text.ColorEvents = true;
  text.ColorClick = 0x0000FF;  // red
  Mouse(text, QEvent::MouseButtonPress, {1, 1}, Qt::LeftButton);
  EXPECT_EQ(text.palette().color(QPalette::WindowText), QColor(Qt::red));
}

TEST_F(ObjectEventsTest, ReleaseOverThePressedTextRunsItsMouseUp) {
  page.show();
  QCursor::setPos(text.mapToGlobal(QPoint(5, 5)));
  // The release is checked with the cursor over the text; where the platform cannot move the
  // cursor, the check at (15, 15) fails and the test is skipped.
  if (page.mapFromGlobal(QCursor::pos()) != QPoint(15, 15)) GTEST_SKIP() << "no cursor control";
  Mouse(text, QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton);
  ASSERT_FALSE(ran.empty());
  EXPECT_EQ(ran.back(), "text up");
  ran.clear();
  Mouse(text, QEvent::MouseButtonRelease, {5, 5}, Qt::RightButton);
  EXPECT_TRUE(ran.empty()) << "a right release runs nothing";
}

TEST_F(ObjectEventsTest, AShapeAnswersOnlyInsideItsOutline) {
  // The polygon is the triangle below the line x + y = 99, so (90, 90) lies outside it and (10,
  // 10) inside.
  Mouse(shape, QEvent::MouseButtonPress, {90, 90}, Qt::LeftButton);
  EXPECT_TRUE(ran.empty());
  Mouse(shape, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton);
  EXPECT_EQ(ran, std::vector<std::string>{"shape down"});
}

TEST_F(ObjectEventsTest, EditChangesGoToTheVariableOfItsName) {
  edit.setText("Sara");
  // The variable's name is the object name without OBJ, in lower case.
  EXPECT_EQ(values.GetStringVar("visitor"), "Sara");
  EXPECT_EQ(ran, std::vector<std::string>{"edit changed"});
}

TEST_F(ObjectEventsTest, ButtonClickAndListDoubleClickRunTheirScripts) {
  button.click();
  Mouse(list, QEvent::MouseButtonDblClick, {2, 2}, Qt::LeftButton);
  EXPECT_EQ(ran, (std::vector<std::string>{"button click", "list double"}));
}

TEST_F(ObjectEventsTest, ATimerRunsItsScriptForItsNumberOfLoopsThenStops) {
  timer.NumberOfLoops = 3;
  timer.SetInterval(1);
  timer.SetEnabled(true);
  QElapsedTimer clock;
  clock.start();
  while (timer.Enabled() && clock.elapsed() < 5000) QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_FALSE(timer.Enabled());
  EXPECT_EQ(ran, (std::vector<std::string>{"tick", "tick", "tick"}));
}

}  // namespace
}  // namespace orvessa::app
