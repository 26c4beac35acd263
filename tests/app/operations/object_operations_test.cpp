/*
 * Exercises DoObjAction on text, edit, button and shape objects through tables of operation texts.
 * Each set of operations runs in turn on a fresh object parented to a page widget, and a predicate
 * then checks the property they set. Single tests then cover scrambled script arguments, timer
 * switching and stacking order. Others cover how destroying and moving a video treat the objects
 * named with its suffix, FILv and IMGv for OBJv. The last tests pass an ObjectOperationContext
 * whose hooks give the cursor for a code and the page window for a name.
 */
#include "app/operations/object_operations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/headless_scripts.h"
#include "app/no_page_events.h"
#include "app/page_coordinates.h"
#include "app/project_cursors.h"
#include "app/tkv_form.h"
#include "container/scramble.h"
#include "objects/kv_button.h"
#include "objects/kv_edit.h"
#include "objects/kv_shape.h"
#include "objects/kv_text.h"
#include "objects/kv_timer.h"
#include "objects/kv_video.h"
#include "objects/media_graph.h"
#include "script/object_command.h"

namespace orvessa::app {
namespace {

// Pure red, as the colour operations set it from the text FF0000.
QColor Red() {
  return QColor(255, 0, 0);
}

// Operations run in turn on one fresh object, then the probe reads the property concerned.
template <class Object>
struct Case {
  const char* why;
  std::vector<std::string> operations;
  // The probe runs once after the last operation, and a false result fails the case with its why
  // text.
  std::function<bool(const Object&)> holds;
};

// Lets gtest print a case by its why text instead of its raw bytes.
template <class Object>
void PrintTo(const Case<Object>& test, std::ostream* out) {
  *out << test.why;
}

template <class Object>
class OperationTable : public ::testing::TestWithParam<Case<Object>> {
 protected:
  void Run() {
    const Case<Object>& test = this->GetParam();
    QWidget page;
    // The page owns the object and deletes it when Run returns.
    auto* object = new Object(&page);
    object->setObjectName("OBJx");
    for (const std::string& text : test.operations) {
      DoObjAction(*object, script::ObjectOperation(scripts_.runtime, text));
    }
    EXPECT_TRUE(test.holds(*object)) << test.why;
  }

  HeadlessScripts scripts_;
};

using TextCase = Case<objects::TKVText>;
using TextOperationTest = OperationTable<objects::TKVText>;
TEST_P(TextOperationTest, SetsProperty) {
  Run();
}

// Worked values: 4(0.6) shows because the flag rounds to 1, while 4(-1) hides as 4(0) does. 7(1,1)
// lands at 0,0 and 7(120,2*3) at 119,5, one less on each axis. 8(30,-4) leaves a height of 0.
// 19(3) then 18(2) gives right and vertically centred, so neither operation resets the other's
// half of the alignment, while 18(9) falls back to top.
INSTANTIATE_TEST_SUITE_P(
    Operations, TextOperationTest,
    ::testing::Values(
        // Flags round before they count.
        TextCase{"4(0) hides", {"4(0)"}, [](auto& t) { return t.isHidden(); }},
        TextCase{"4(0.6) shows", {"4(0)", "4(0.6)"}, [](auto& t) { return !t.isHidden(); }},
        TextCase{"4(-1) hides", {"4(-1)"}, [](auto& t) { return t.isHidden(); }},
        TextCase{"3(0) disables", {"3(0)"}, [](auto& t) { return !t.isEnabled(); }},
        TextCase{"script coordinates start at 1",
                 {"7(1,1)"},
                 [](auto& t) { return t.pos() == QPoint(0, 0); }},
        TextCase{"7 with an expression",
                 {"7(120,2*3)"},
                 [](auto& t) { return t.pos() == QPoint(119, 5); }},
        TextCase{"a negative size is none",
                 {"8(30,-4)"},
                 [](auto& t) { return t.size() == QSize(30, 0); }},
        TextCase{"6 turns the reading order",
                 {"6(1)"},
                 [](auto& t) { return t.layoutDirection() == Qt::RightToLeft; }},
        TextCase{
            "10 sets the hint", {"10(\"a\" + \"b\")"}, [](auto& t) { return t.toolTip() == "ab"; }},
        TextCase{"12 sets the caption", {"12(\"cap\")"}, [](auto& t) { return t.text() == "cap"; }},
        TextCase{"SetColor sets background and normal colour",
                 {"15(\"FF0000\")"},
                 [](auto& t) {
                   // FF0000 reaches the palette as red while ColorNormal holds 0x0000FF, so the
                   // stored value has the text's byte pairs in reverse order. 16 and 17 below
                   // store theirs the same way.
                   return t.palette().color(QPalette::Window) == Red() &&
                          t.ColorNormal == 0x0000FFu;
                 }},
        TextCase{"14 sets the font colour",
                 {"14(\"FF0000\")"},
                 [](auto& t) { return t.palette().color(QPalette::WindowText) == Red(); }},
        TextCase{"16 and 17 store the event colours",
                 {"16(\"0000FF\")", "17(\"00FF00\")"},
                 [](auto& t) { return t.ColorHover == 0xFF0000u && t.ColorClick == 0x00FF00u; }},
        TextCase{"layout and alignment keep each other",
                 {"19(3)", "18(2)"},
                 [](auto& t) { return t.alignment() == (Qt::AlignRight | Qt::AlignVCenter); }},
        TextCase{"an unknown layout is top",
                 {"18(3)", "18(9)"},
                 [](auto& t) { return t.alignment() == (Qt::AlignLeft | Qt::AlignTop); }},
        TextCase{"13 reads name, size and styles",
                 {"13(\"Serif,14,0,b,u\")"},
                 [](auto& t) {
                   // In Serif,14,0,b,u the 14 becomes the point size and the letters b and u turn
                   // on bold and underline; with no i, italic stays off.
                   return t.font().pointSize() == 14 && t.font().bold() && t.font().underline() &&
                          !t.font().italic();
                 }},
        TextCase{"20, 22, 23", {"20(1)", "22(1)", "23(1)"}, [](auto& t) {
                   // 20, 22 and 23, each given 1, turn on word wrap, transparency and colour
                   // events.
                   return t.wordWrap() && t.Transparent() && t.ColorEvents;
                 }}));

using EditCase = Case<objects::TKVEdit>;
using EditOperationTest = OperationTable<objects::TKVEdit>;
TEST_P(EditOperationTest, SetsProperty) {
  Run();
}

// Worked values: 25 masks with the first character of its text, and an empty text goes back to
// normal echo. 26(0) gives QLineEdit's default length limit of 32767. 28(7) is ignored and keeps
// the lower case set by 28(2). 28(1) also converts the text already shown.
INSTANTIATE_TEST_SUITE_P(
    Operations, EditOperationTest,
    ::testing::Values(
        EditCase{"15 sets background and normal colour",
                 {"15(\"FF0000\")"},
                 [](auto& e) {
                   return e.palette().color(QPalette::Base) == Red() && e.ColorNormal == 0x0000FFu;
                 }},
        EditCase{"the hover and focus colours",
                 {"29(\"010000\")", "30(\"020000\")", "31(\"030000\")", "32(\"040000\")"},
                 [](auto& e) {
                   // The reversed byte order puts the first pair of each text in the low byte, so
                   // 010000 to 040000 read as 1 to 4.
                   return e.ColorHover == 1u && e.ColorHoverF == 2u && e.ColorEnter == 3u &&
                          e.ColorEnterF == 4u;
                 }},
        EditCase{"the first character masks",
                 {"25(\"*x\")"},
                 [](auto& e) { return e.PasswordChar() == '*'; }},
        EditCase{
            "an empty mask shows the text",
            {"25(\"*\")", "25(\"\")"},
            [](auto& e) { return e.PasswordChar() == 0 && e.echoMode() == QLineEdit::Normal; }},
        EditCase{"26(0) is no limit",
                 {"26(5)", "26(0)"},
                 [](auto& e) { return e.maxLength() == 32767; }},
        EditCase{"28(1) upper case",
                 {"12(\"ab\")", "28(1)"},
                 [](auto& e) { return e.CharCase() == text::CharCase::Upper && e.text() == "AB"; }},
        EditCase{"an unknown case is ignored",
                 {"28(2)", "28(7)"},
                 [](auto& e) { return e.CharCase() == text::CharCase::Lower; }},
        EditCase{"34(1) no border", {"34(1)"}, [](auto& e) { return !e.hasFrame(); }},
        EditCase{"the bevels",
                 {"35(2)", "36(3)", "37(1)", "37(8)"},
                 [](auto& e) {
                   return e.BevelInner == text::BevelCut::Space &&
                          e.BevelOuter == text::BevelCut::None &&
                          e.BevelKind == text::BevelKind::Soft;
                 }},
        EditCase{"33(0) and 24(0)",
                 {"33(0)", "24(0)"},
                 [](auto& e) { return !e.AutoSelect && !e.AutoSize; }},
        EditCase{"scripts are unscrambled", {"72(\"h\x08i\")", "75(\"j\")"}, [](auto& e) {
                   // The stored scripts differ from the argument texts because each argument is
                   // unscrambled before it is kept, as
                   // ScriptArgumentsAreUnscrambledWithTheFixedKey checks.
                   return e.Scripts.mouse_up == std::string("a\rb") &&
                          e.Scripts.text_changed == "c";
                 }}));

using ButtonCase = Case<objects::TKVButton>;
using ButtonOperationTest = OperationTable<objects::TKVButton>;
TEST_P(ButtonOperationTest, SetsProperty) {
  Run();
}

// The same code can mean different things for different kinds. Here 20 is the focus rectangle,
// where on a text it is word wrap, and 14 sets the ButtonText role rather than WindowText.
INSTANTIATE_TEST_SUITE_P(
    Operations, ButtonOperationTest,
    ::testing::Values(
        ButtonCase{
            "20 is the focus rectangle", {"20(0)"}, [](auto& b) { return !b.ShowFocusRect; }},
        ButtonCase{"38 default button", {"38(1)"}, [](auto& b) { return b.isDefault(); }},
        ButtonCase{"14 font colour",
                   {"14(\"FF0000\")"},
                   [](auto& b) { return b.palette().color(QPalette::ButtonText) == Red(); }},
        ButtonCase{"73 enter script", {"73(\"h\")"}, [](auto& b) {
                     return b.Scripts.mouse_enter == "a";
                   }}));

// Unlike Case, a shape case also names the shape type set before its single operation runs.
struct ShapeCase {
  const char* why;
  objects::TShapeType type;
  const char* operation;
  std::function<bool(const objects::TKVShape&)> holds;
};

void PrintTo(const ShapeCase& test, std::ostream* out) {
  *out << test.why;
}

class ShapeOperationTest : public ::testing::TestWithParam<ShapeCase> {
 protected:
  HeadlessScripts scripts_;
};

TEST_P(ShapeOperationTest, SetsProperty) {
  QWidget page;
  objects::TKVShape shape(&page);
  // Reverse on and geometry 1,2,3,4 are set first, so a case can show 70 clearing Reverse or
  // leaving the geometry as it was.
  shape.SetShape(GetParam().type);
  shape.SetReverse(true);
  shape.setGeometry(1, 2, 3, 4);
  DoObjAction(shape, script::ObjectOperation(scripts_.runtime, GetParam().operation));
  EXPECT_TRUE(GetParam().holds(shape)) << GetParam().why;
}

constexpr auto kLine = objects::TShapeType::stLine;
constexpr auto kRectangle = objects::TShapeType::stRectangle;

// 70 takes two points and sets their bounding box: 70(10,50,60,20) gives x 10, y 20, width 50,
// height 30. The line is reversed when it rises from left to right, as 10,50 to 60,20 does, and
// also when it is flat. 60,50 to 10,20 falls, so Reverse clears. On a rectangle 70 changes
// nothing. 43(8) is ignored and leaves the solid fill.
INSTANTIATE_TEST_SUITE_P(
    Operations, ShapeOperationTest,
    ::testing::Values(
        ShapeCase{"rising line is reversed", kLine, "70(10,50,60,20)",
                  [](auto& s) { return s.Reverse() && s.geometry() == QRect(10, 20, 50, 30); }},
        ShapeCase{"falling line is not", kLine, "70(60,50,10,20)",
                  [](auto& s) { return !s.Reverse() && s.geometry() == QRect(10, 20, 50, 30); }},
        ShapeCase{"a horizontal line is reversed", kLine, "70(5,5,9,5)",
                  [](auto& s) { return s.Reverse() && s.geometry() == QRect(5, 5, 4, 0); }},
        ShapeCase{"70 leaves other shapes", kRectangle, "70(60,50,10,20)",
                  [](auto& s) { return s.geometry() == QRect(1, 2, 3, 4); }},
        ShapeCase{"15 fills", kRectangle, "15(\"FF0000\")",
                  [](auto& s) { return s.Style().brush_color == 0x0000FF; }},
        ShapeCase{"44 outlines", kRectangle, "44(\"00FF00\")",
                  [](auto& s) { return s.Style().pen_color == 0x00FF00; }},
        ShapeCase{"43(0) clears the fill", kRectangle, "43(0)",
                  [](auto& s) { return s.Style().brush_style == text::BrushStyle::Clear; }},
        ShapeCase{"an unknown fill is ignored", kRectangle, "43(8)",
                  [](auto& s) { return s.Style().brush_style == text::BrushStyle::Solid; }},
        ShapeCase{"34 is the pen style", kRectangle, "34(2)",
                  [](auto& s) { return s.Style().pen_style == text::PenStyle::Dot; }},
        ShapeCase{"47 inverts", kRectangle, "47(1)",
                  [](auto& s) { return s.Style().pen_mode == objects::PenMode::Not; }},
        ShapeCase{"48 rounds", kRectangle, "48(1)",
                  [](auto& s) { return s.Shape() == objects::TShapeType::stRoundRect; }},
        ShapeCase{"74 leave script", kRectangle, "74(\"h\")",
                  [](auto& s) { return s.Scripts.mouse_leave == "a"; }}));

class ObjectOperationTest : public ::testing::Test {
 protected:
  // Runs one operation text on any object; the default is an empty context.
  void Do(QObject& object, const char* text, const ObjectOperationContext& context = {}) {
    DoObjAction(object, script::ObjectOperation(scripts_.runtime, text), context);
  }

  HeadlessScripts scripts_;
};

TEST_F(ObjectOperationTest, ScriptArgumentsAreUnscrambledWithTheFixedKey) {
  // The argument is scrambled with the same fixed key the operation unscrambles with, and the \x01
  // inside comes out stored as a CR.
  const std::string scrambled = container::ScrambleText("a\x01z", container::kScriptArgumentKey);
  objects::TKVText text;
  Do(text, ("71(\"" + scrambled + "\")").c_str());
  EXPECT_EQ(text.Scripts.mouse_down, "a\rz");
}

TEST_F(ObjectOperationTest, TimerSwitchesOnlyOnAChange) {
  objects::TKVTimer timer;
  // 69(1) sets an interval of 1, so a tick arrives soon after 3(1) enables the timer.
  Do(timer, "69(1)");
  Do(timer, "3(1)");
  QElapsedTimer clock;
  clock.start();
  while (timer.TickCount() == 0 && clock.elapsed() < 2000) QCoreApplication::processEvents();
  const int ticks = timer.TickCount();
  ASSERT_GT(ticks, 0);
  // Enabling a timer that is already on leaves it running and keeps its tick count.
  Do(timer, "3(1)");
  EXPECT_EQ(timer.TickCount(), ticks);
  EXPECT_EQ(timer.Interval(), 1);
  // Switching the timer off and on again restarts it, with the tick count back at 0.
  Do(timer, "3(0)");
  Do(timer, "3(1)");
  EXPECT_TRUE(timer.Enabled());
  EXPECT_EQ(timer.TickCount(), 0);
}

// Drawn objects stay under windowed controls whichever way they are stacked.
TEST_F(ObjectOperationTest, StackingKeepsDrawnObjectsUnderControls) {
  QWidget page;
  auto* edit = new objects::TKVEdit(&page);
  auto* text = new objects::TKVText(&page);
  auto* other = new objects::TKVText(&page);
  // The children now run text, other, edit, bottom to top, since a later child is drawn above an
  // earlier one.
  text->stackUnder(edit);
  other->stackUnder(edit);
  // 1 raises text over other, but text stays below edit.
  Do(*text, "1");
  EXPECT_EQ(page.children(), (QObjectList{other, text, edit}));
  // 2 on edit lowers it, yet it stays above the drawn objects as the last child.
  Do(*edit, "2");
  EXPECT_EQ(page.children().back(), edit);
  // 2 on a drawn object puts it at the bottom of the stack.
  Do(*text, "2");
  EXPECT_EQ(page.children(), (QObjectList{text, other, edit}));
}

TEST_F(ObjectOperationTest, DestroyTakesTheCompanionsButNotTheStill) {
  QWidget page;
  auto* video = new objects::TKVVideo(&page);
  video->setObjectName("OBJv");
  auto* graph = new objects::MediaGraph(&page);
  graph->setObjectName("FILv");
  // The still is named with the video's suffix like the graph is, yet destroying the video leaves
  // it.
  QPointer<QLabel> still = new QLabel(&page);
  still->setObjectName("IMGv");
  QPointer<QObject> watched_video = video, watched_graph = graph;
  Do(*video, "0");
  // Gone for the rest of the script at once, destroyed once the event loop turns.
  EXPECT_EQ(page.findChild<QObject*>("OBJv"), nullptr);
  // Running the deferred deletions lets the QPointers show which objects were destroyed.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(watched_video.isNull());
  EXPECT_TRUE(watched_graph.isNull());
  EXPECT_FALSE(still.isNull());
}

TEST_F(ObjectOperationTest, MovingAVideoMovesItsStill) {
  QWidget page;
  objects::TKVVideo video(&page);
  video.setObjectName("OBJv");
  QLabel still(&page);
  still.setObjectName("IMGv");
  // 7(11,21) puts the video at 10,20 and its still at the same place.
  Do(video, "7(11,21)");
  EXPECT_EQ(still.pos(), QPoint(10, 20));
}

TEST_F(ObjectOperationTest, CursorAndPageComeFromTheContext) {
  QWidget first, second;
  objects::TKVText text(&first);
  ObjectOperationContext context;
  // Code 3 maps to the wait cursor and any other code to the arrow.
  context.apply_cursor = [](QWidget& widget, int code) {
    widget.setCursor(code == 3 ? Qt::WaitCursor : Qt::ArrowCursor);
  };
  context.page_window_by_name = [&](std::string_view name) {
    return name == "Two" ? &second : nullptr;
  };
  Do(text, "9(3)", context);
  EXPECT_EQ(text.cursor().shape(), Qt::WaitCursor);
  // An unknown name gives no window, and the object stays on its page.
  Do(text, "11(\"None\")", context);
  EXPECT_EQ(text.parent(), &first);
  Do(text, "11(\"Two\")", context);
  EXPECT_EQ(text.parent(), &second);
  // After the move to the other page, the object is not left hidden.
  EXPECT_FALSE(text.isHidden());
}

// Two frames of 20 ms each, red then blue.
objects::CursorShape TwoFrameCursor() {
  // Each frame is 16 by 16 and filled with one colour, so the centre pixel tells the frames apart.
  objects::CursorShape shape;
  for (const QColor color : {QColor(Qt::red), QColor(Qt::blue)}) {
    QImage frame(16, 16, QImage::Format_ARGB32);
    frame.fill(color);
    shape.frames.push_back(frame);
  }
  shape.frame_ms = {20, 20};
  return shape;
}

TEST_F(ObjectOperationTest, AnAnimatedProjectCursorKeepsMovingOnItsObject) {
  ProjectCursors cursors;
  cursors.Add(TwoFrameCursor());
  ObjectOperationContext context;
  context.apply_cursor = [&cursors](QWidget& widget, int code) { cursors.Apply(widget, code); };
  QWidget page;
  objects::TKVText text(&page);
  // Code 13 picks the one cursor added above, which starts on its red frame.
  Do(text, "9(13)", context);
  const QCursor first = text.cursor();
  EXPECT_EQ(first.pixmap().toImage().pixelColor(8, 8), QColor(Qt::red));
  // The cursor must change to another frame within 2 s, which shows the animation runs on the
  // object.
  EXPECT_TRUE(QTest::qWaitFor([&] { return text.cursor() != first; }, 2000));

  // A code past the project's cursors gives the arrow and leaves the animation.
  Do(text, "9(14)", context);
  EXPECT_EQ(text.cursor().shape(), Qt::ArrowCursor);
}

// Both pages scrolled differently: the object lands at the same place of the other page.
TEST_F(ObjectOperationTest, MoveToPageKeepsThePageCoordinates) {
  NoPageEvents events;
  TKVForm first(1, events), second(2, events);
  for (TKVForm* page : {&first, &second}) {
    page->SetClientSize(100, 100);
    // A label at y 400 makes the 100-high page scrollable.
    auto* far = new QLabel(page);
    far->setGeometry(0, 400, 10, 10);
    page->show();
    page->SetVerticalScrollBar(true);
  }
  // Worked numbers: on the first page, scrolled by 200, page position 30,260 sits at widget 30,60.
  // On the second, scrolled by 50, the same page position sits at 30,210.
  first.Scroller()->ShownVerticalBar()->setValue(200);
  second.Scroller()->ShownVerticalBar()->setValue(50);
  auto* text = new objects::TKVText(&first);
  text->show();
  MoveOnPage(*text, QPoint(30, 260));
  ObjectOperationContext context;
  context.page_window_by_name = [&](std::string_view) { return &second; };
  Do(*text, "11(\"Two\")", context);
  EXPECT_EQ(PagePosition(*text), QPoint(30, 260));
  EXPECT_EQ(text->pos(), QPoint(30, 210));
  // Placing it by script afterwards counts from the new page's top.
  Do(*text, "7(1,101)", context);
  // 7(1,101) is page position 0,100, which the second page's scroll of 50 puts at widget 0,50.
  EXPECT_EQ(text->pos(), QPoint(0, 50));
}

TEST_F(ObjectOperationTest, MoveToPageTakesTheCompanionsAlong) {
  QWidget first, second;
  auto* video = new objects::TKVVideo(&first);
  video->setObjectName("OBJv");
  auto* graph = new objects::MediaGraph(&first);
  graph->setObjectName("FILv");
  auto* still = new QLabel(&first);
  still->setObjectName("IMGv");
  // The still is hidden beforehand to show that the move keeps its hidden state.
  still->hide();
  // This label is named with another suffix, so it stays behind.
  auto* other = new QLabel(&first);
  other->setObjectName("IMGw");
  ObjectOperationContext context;
  context.page_window_by_name = [&](std::string_view name) {
    return name == "Two" ? &second : nullptr;
  };
  Do(*video, "11(\"Two\")", context);
  EXPECT_EQ(video->parent(), &second);
  EXPECT_EQ(graph->parent(), &second);
  EXPECT_EQ(still->parent(), &second);
  EXPECT_TRUE(still->isHidden());
  EXPECT_FALSE(video->isHidden());
  EXPECT_EQ(other->parent(), &first);
  // Onto the page it is on already: nothing changes.
  Do(*video, "11(\"Two\")", context);
  // The second page holds the video, graph and still, and moving again onto it adds nothing.
  EXPECT_EQ(second.children().size(), 3u);
}

}  // namespace
}  // namespace orvessa::app
