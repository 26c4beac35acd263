/*
 * Tests the script commands that act on page windows. Each command is run by number through the
 * headless script runtime against three pages. The fixture registers the commands once, with a
 * context made of the page table, the scripts' paths and a fake player. Run first checks that a
 * number is registered and only then runs the line for page 1, so an unregistered number gives
 * false instead of running. Most cases are table-driven: each runs its lines in turn and then
 * checks a predicate on page 2, the page on show. Further tests cover scroll bars, window drag,
 * named pages, focus, modality and background pictures read from the scripts' folder.
 */
#include "app/commands/page_window_commands.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/fake_player.h"
#include "app/headless_scripts.h"
#include "app/page_table.h"
#include "app/qt_host.h"
#include "app/window_drag_setting.h"
#include "no_page_events.h"
#include "objects/kelovarin_shape.h"
#include "script/commands.h"
#include "script/script_error.h"

namespace orvessa::app {
namespace {

// Three pages: the script runs for page 1, page 2 "Info" is on show, page 3 "Extra" is hidden.
// Each page starts as a single frame of fixed size with a system menu.
class PageWindowCommandsTest : public testing::Test {
 protected:
  PageWindowCommandsTest() {
    // Record names are given in page order, so Start, Info and Extra become pages 1, 2 and 3.
    for (const char* name : {"Start", "Info", "Extra"}) records_.emplace_back().name = name;
    pages_.SetRecords(records_);
    for (int n = 1; n <= 3; ++n) {
      TKVForm& form = pages_.Add(std::make_unique<TKVForm>(n, events_));
      // Each form starts framed, with a title, a system menu and a close button. The title-bar
      // cases then change these one at a time.
      form.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
      form.SetSizeable(false);
      form.SetClientSize(200, 100);
    }
    Page(2).show();
    // Showing page 2 and noting it in the tracker makes page 2 the target of commands that act on
    // the page on show.
    pages_.Tracker().NoteSwitchedTo(2);
    // The drag switch is reset here before each test, because the borderless test expects style
    // changes to turn it on and off.
    SetWindowDragEnabled(false);
    // Registration happens once here. A later test expects a second call with the same table to
    // throw.
    RegisterPageWindowCommands(scripts_.runtime.commands, context_);
  }

  TKVForm& Page(int n) { return *pages_.GetFormByNum(n); }

  // False, running nothing, for a number the player does not run.
  bool Run(const std::string& line) {
    // std::stoi reads the leading digits and stops at the parenthesis, so "59(\"Hello\")" gives
    // 59.
    if (!scripts_.runtime.commands.HasHostRun(std::stoi(line))) return false;
    // Every line runs as a script of page 1, target 1.
    script::DoAction(scripts_.runtime, script::ScriptTarget{1}, line, 0);
    return true;
  }

  void RunAll(const std::vector<std::string>& lines) {
    // An ASSERT inside this helper returns only from the helper. The calling test still goes on to
    // its checks.
    for (const std::string& line : lines) ASSERT_TRUE(Run(line)) << line;
  }

  HeadlessScripts scripts_;
  NoPageEvents events_;
  FakePlayer player_;
  std::vector<container::Page> records_;
  PageTable pages_;
  // Built from the members above it, which are declared first and so are initialised first.
  const PageWindowCommandContext context_{pages_, scripts_.paths, player_};
};

// Commands run in turn; the probe reads the page on show.
struct Case {
  const char* why;
  std::vector<std::string> lines;
  std::function<bool(const TKVForm&)> holds;
};

// gtest prints a parameter through this overload, so a failing case is named by its text rather
// than by its bytes.
void PrintTo(const Case& test, std::ostream* out) {
  *out << test.why;
}

class CurrentPageTest : public PageWindowCommandsTest, public testing::WithParamInterface<Case> {};

TEST_P(CurrentPageTest, SetsProperty) {
  RunAll(GetParam().lines);
  // Each parameter gets a fresh fixture, so no case sees the state left by another.
  EXPECT_TRUE(GetParam().holds(Page(2))) << GetParam().why;
}

bool Has(const TKVForm& form, Qt::WindowType hint) {
  return form.windowFlags().testFlag(hint);
}
bool IsTool(const TKVForm& form) {
  // Tool is a window type rather than a hint. It is compared after masking the type bits, since it
  // shares bits with Qt::Window.
  return (form.windowFlags() & Qt::WindowType_Mask) == Qt::Tool;
}
bool Fixed(const TKVForm& form) {
  // Equal minimum and maximum sizes mean the page cannot be resized.
  return form.minimumSize() == form.maximumSize();
}

INSTANTIATE_TEST_SUITE_P(
    Settings, CurrentPageTest,
    testing::Values(
        Case{"59 caption", {"59(\"Hello\")"}, [](auto& f) { return f.windowTitle() == "Hello"; }},
        Case{"60 rounds ties to even",
             {"60(10.5,21.5)"},
             [](auto& f) { return f.pos() == QPoint(10, 22); }},
        Case{"62 right to left",
             {"62(1)"},
             [](auto& f) { return f.layoutDirection() == Qt::RightToLeft; }},
        Case{"62 flag below 1 is false",
             {"62(1)", "62(0.4)"},
             [](auto& f) { return f.layoutDirection() == Qt::LeftToRight; }},
        // Title-bar buttons: one changes, the others stay.
        Case{"64 false keeps minimise and maximise",
             {"65(1)", "66(1)", "64(0)"},
             [](auto& f) {
               // Each title-bar command changes only its own button: 64(0) drops close, while the
               // buttons set on by 65 and 66 stay on.
               return !Has(f, Qt::WindowCloseButtonHint) && Has(f, Qt::WindowMinimizeButtonHint) &&
                      Has(f, Qt::WindowMaximizeButtonHint);
             }},
        Case{"66 false keeps the system menu",
             {"66(1)", "66(0)"},
             [](auto& f) {
               // Turning maximise off must not take the system menu with it.
               return Has(f, Qt::WindowSystemMenuHint) && !Has(f, Qt::WindowMaximizeButtonHint);
             }},
        Case{"67 help button",
             {"67(1)"},
             [](auto& f) { return Has(f, Qt::WindowContextHelpButtonHint); }},
        Case{
            "69 stays on top", {"69(1)"}, [](auto& f) { return Has(f, Qt::WindowStaysOnTopHint); }},
        // Borders and resizing.
        Case{"68 single becomes sizeable", {"68(1)"}, [](auto& f) { return !Fixed(f); }},
        Case{"68 tool window becomes sizeable tool window",
             {"71(1)", "68(1)"},
             [](auto& f) { return IsTool(f) && !Fixed(f); }},
        Case{"68 false makes it fixed again", {"68(1)", "68(0)"}, [](auto& f) { return Fixed(f); }},
        Case{"68 on a borderless page changes nothing",
             {"71(3)", "68(1)"},
             [](auto& f) { return Fixed(f) && Has(f, Qt::FramelessWindowHint); }},
        Case{"71 0 after a tool window: single, not sizeable",
             {"71(1)", "68(1)", "71(0)"},
             [](auto& f) { return !IsTool(f) && Fixed(f) && !Has(f, Qt::FramelessWindowHint); }},
        Case{"71 border icons come back with the frame",
             {"71(3)", "71(0)"},
             [](auto& f) {
               // Going borderless with 71(3) and back to a frame with 71(0) must bring back the
               // system menu and the title.
               return Has(f, Qt::WindowSystemMenuHint) && Has(f, Qt::WindowTitleHint);
             }},
        Case{"71 keeps the page on show in its place",
             {"60(30,40)", "71(1)"},
             [](auto& f) {
               // Changing the border style must leave the page visible, at (30, 40) and 200 × 100.
               return f.isVisible() && f.pos() == QPoint(30, 40) && f.size() == QSize(200, 100);
             }},
        Case{"71 outside its table does nothing",
             {"71(4)", "71(-1)"},
             [](auto& f) { return !IsTool(f) && !Has(f, Qt::FramelessWindowHint); }},
        // Translucency: a byte level that counts only while translucency is on.
        Case{"76 takes the lowest byte",
             {"75(1)", "76(300)"},
             [](auto& f) {
               // Of 300 only the lowest byte is kept: 300 − 256 = 44. The opacity is then 44 /
               // 255.
               return f.TranslucencyLevel() == 44 && qFuzzyCompare(f.windowOpacity(), 44 / 255.0);
             }},
        Case{"76 alone keeps the page opaque",
             {"76(100)"},
             [](auto& f) { return f.windowOpacity() == 1.0; }},
        Case{"75 false makes it opaque",
             {"76(100)", "75(1)", "75(0)"},
             [](auto& f) { return f.windowOpacity() == 1.0; }},
        Case{"100 disables", {"100(0)"}, [](auto& f) { return !f.isEnabled(); }},
        Case{"101 cursor of the code",
             {"101(2)"},
             [](auto& f) { return f.cursor().shape() == Qt::CrossCursor; }},
        Case{"70 shows the outline shape",
             {"70(1)"},
             [](auto& f) {
               // The shape is found among the page's children by its object name. Because f is
               // declared auto, findChild needs the template keyword here.
               auto* shape = f.template findChild<objects::TKeloVarinShape*>("Shape1");
               return shape && shape->isVisible() && shape->geometry() == QRect(0, 8, 65, 65);
             }},
        Case{"70 false hides it again",
             {"70(1)", "70(0)"},
             [](auto& f) {
               auto* shape = f.template findChild<objects::TKeloVarinShape*>("Shape1");
               return shape && !shape->isVisible();
             }},
        // Screen-capture block and colour key.
        Case{"72 blocks screen captures", {"72(1)"}, [](auto& f) { return f.NoSnap(); }},
        Case{"72 false ends the block", {"72(1)", "72(0)"}, [](auto& f) { return !f.NoSnap(); }},
        Case{"77 cuts the key colour out of the window",
             {"80(\"00FF00\")", "78(\"00FF00\")", "77(1)"},
             [](auto& f) {
               // (10, 10) lies in the green page colour set by 80, so keying on green cuts that
               // point out of the mask.
               return f.ColorKeying() && !f.mask().isEmpty() && !f.mask().contains(QPoint(10, 10));
             }},
        Case{"77 keeps what is not in the key colour",
             {"80(\"00FF00\")", "78(\"FF0000\")", "77(1)"},
             [](auto& f) { return f.mask().xored(QRegion(f.rect())).isEmpty(); }},
        Case{"78 on a keyed page reshapes it",
             {"80(\"00FF00\")", "77(1)", "78(\"00FF00\")"},
             [](auto& f) {
               // Setting the key colour while keying is already on must reshape the window at
               // once.
               return f.KeyColor() == QColor(0, 255, 0) && !f.mask().contains(QPoint(10, 10));
             }},
        Case{"77 false gives the whole window back",
             {"80(\"00FF00\")", "78(\"00FF00\")", "77(1)", "77(0)"},
             [](auto& f) { return !f.ColorKeying() && f.mask().isEmpty(); }},
        Case{"78 alone shapes nothing",
             {"80(\"00FF00\")", "78(\"00FF00\")"},
             [](auto& f) { return f.mask().isEmpty(); }},
        // Background options.
        Case{"80 page colour, painted and for the objects",
             {"80(\"FF8000\")"},
             [](auto& f) {
               // 80 sets both the painted window palette and the page colour kept in the page's
               // background.
               return f.palette().color(QPalette::Window) == QColor(255, 128, 0) &&
                      f.Background().page_color == QColor(255, 128, 0);
             }},
        Case{"82 draw style",
             {"82(3)"},
             [](auto& f) { return f.Background().options.draw_style == 3; }},
        Case{"82 outside its table does nothing",
             {"82(3)", "82(6)", "82(-1)"},
             [](auto& f) { return f.Background().options.draw_style == 3; }},
        Case{"85 and 86 flips",
             {"85(1)", "86(1)"},
             [](auto& f) {
               return f.Background().options.horizontal_flip &&
                      f.Background().options.vertical_flip;
             }},
        Case{"89 and 90 transparency",
             {"89(1)", "90(\"0000FF\")"},
             [](auto& f) {
               // The stored value holds the bytes of the given text in reverse order: "0000FF" is
               // kept as 0xFF0000.
               return f.Background().options.transparent &&
                      f.Background().options.transparent_color == 0xFF0000;
             }},
        Case{"91 rounds",
             {"91(-12.5)"},
             [](auto& f) { return f.Background().options.lightness == -12; }},
        Case{
            "96 sponge", {"96(40)"}, [](auto& f) { return f.Background().options.sponge == 40; }}));

TEST_F(PageWindowCommandsTest, ScrollBarsOfThePageOnShow) {
  auto* far = new QLabel("far", &Page(2));
  far->setGeometry(300, 150, 40, 20);
  far->show();
  // 73 and 74 switch on the horizontal and vertical bars. The far label reaches past both the
  // right and the bottom edge.
  RunAll({"73(1)", "74(1)"});
  const PageScroller* scroller = Page(2).Scroller();
  ASSERT_NE(scroller, nullptr);
  ASSERT_NE(scroller->ShownHorizontalBar(), nullptr);
  ASSERT_NE(scroller->ShownVerticalBar(), nullptr);
  EXPECT_EQ(Page(1).Scroller(), nullptr) << "only the page on show";

  scroller->ShownHorizontalBar()->setValue(100);
  scroller->ShownVerticalBar()->setValue(50);
  RunAll({"73(0)"});
  EXPECT_EQ(scroller->ShownHorizontalBar(), nullptr);
  // Switching the horizontal bar off resets only the offset across; the offset down stays at 50.
  EXPECT_EQ(Page(2).ScrollOffset(), QPoint(0, 50)) << "the vertical bar keeps its place";
  RunAll({"74(0.4)"});
  // 74(0.4) counts as false, as do other flags below 1. With both bars off, the label is back at
  // its page place.
  EXPECT_EQ(far->pos(), QPoint(300, 150));
}

TEST_F(PageWindowCommandsTest, OtherNumbersFallThrough) {
  // None of these numbers is registered by the page window commands, so Run reports false and runs
  // nothing.
  for (int number : {0, 5, 9, 15, 23, 25, 56, 102, 107, 109, 114, 116}) {
    EXPECT_FALSE(Run(std::to_string(number) + "(1)")) << number;
  }
}

TEST_F(PageWindowCommandsTest, EachRowTakesOneRunOnly) {
  EXPECT_THROW(RegisterPageWindowCommands(scripts_.runtime.commands, context_), std::logic_error);
}

TEST_F(PageWindowCommandsTest, BorderlessPageSetsWindowDrag) {
  RunAll({"71(2)"});
  EXPECT_TRUE(Has(Page(2), Qt::FramelessWindowHint));
  EXPECT_TRUE(WindowDragEnabled());
  RunAll({"71(3)"});
  EXPECT_TRUE(Has(Page(2), Qt::FramelessWindowHint));
  // Borderless style 2 switches window drag on, and style 3 switches it off.
  EXPECT_FALSE(WindowDragEnabled());
  // Frames leave the switch alone.
  RunAll({"71(2)", "71(0)"});
  EXPECT_TRUE(WindowDragEnabled());
}

TEST_F(PageWindowCommandsTest, ScriptWindowAndNamedPages) {
  // 8 shows the page the script runs for, page 1. The later 7 hides it again.
  RunAll({"8"});
  EXPECT_TRUE(Page(1).isVisible());
  RunAll({"97(\"EXTRA\")"});
  EXPECT_TRUE(Page(3).isVisible());
  EXPECT_TRUE(Page(2).isVisible()) << "97 shows without switching pages";
  RunAll({"98(\"extra\")", "7"});
  // 98 hides a named page whatever the letter case of the name.
  EXPECT_FALSE(Page(3).isVisible());
  EXPECT_FALSE(Page(1).isVisible());
  EXPECT_TRUE(Page(2).isVisible());
  RunAll({"115(\"Info\")"});
  // After 115 on Info, page 2 is no longer visible, even though it is the page on show.
  EXPECT_FALSE(Page(2).isVisible());
}

TEST_F(PageWindowCommandsTest, UnknownPageNamesDoNothing) {
  RunAll({"58(\"Nowhere\")", "63(\"Nowhere\")", "97(\"Nowhere\")", "98(\"Nowhere\")",
          "99(\"Nowhere\")", "115(\"Nowhere\")"});
  EXPECT_TRUE(Page(2).isVisible());
  EXPECT_FALSE(Page(3).isVisible());
}

TEST_F(PageWindowCommandsTest, ErrorsOfFocusAndFrontAreIgnored) {
  // The argument itself fails to evaluate, which other commands report.
  ASSERT_THROW(Run("59(2(*))"), std::exception);
  // 57 and 58 let the same failed evaluation pass that makes 59 throw.
  RunAll({"57(2(*))", "58(2(*))"});
}

TEST_F(PageWindowCommandsTest, FocusObjectOnThePageOnShow) {
  auto* field = new QWidget(&Page(2));
  field->setObjectName("OBJField");
  field->setFocusPolicy(Qt::StrongFocus);
  field->show();
  Page(2).activateWindow();
  // The name given leaves out the OBJ prefix of the object name and differs from it in letter
  // case.
  RunAll({"57(\"field\")"});
  EXPECT_EQ(Page(2).focusWidget(), field);
  RunAll({"57(\"none\")"});
  // With "none" as the name, the field is expected to lose the focus.
  EXPECT_FALSE(field->hasFocus());
}

TEST_F(PageWindowCommandsTest, ModalPageReturnsWhenHidden) {
  // The timer fires while 99 is still waiting, and hiding page 3 at that point lets the command
  // return.
  QTimer::singleShot(0, &Page(3), [this] { Page(3).hide(); });
  RunAll({"99(\"Extra\")"});
  EXPECT_FALSE(Page(3).isVisible());
  // After the command returns, the page is no longer modal.
  EXPECT_EQ(Page(3).windowModality(), Qt::NonModal);
}

class BackgroundPictureTest : public PageWindowCommandsTest {
 protected:
  BackgroundPictureTest() {
    QImage picture(4, 2, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 30));
    // Saved in the scripts' folder, where the test's D:\pic.png path finds it.
    picture.save(QString::fromStdString((scripts_.folder.path() / "pic.png").string()));
  }
};

TEST_F(BackgroundPictureTest, FiltersStartFromTheLoadedPicture) {
  RunAll({"81(\"D:\\pic.png\")"});
  ASSERT_EQ(Page(2).Background().original.size(), QSize(4, 2));
  // Filters start from the loaded picture, so with no filter set the filtered image keeps the
  // saved colour.
  EXPECT_EQ(Page(2).FilteredBackground().pixelColor(0, 0), QColor(200, 30, 30));
  RunAll({"84(1)"});
  EXPECT_NE(Page(2).FilteredBackground().pixelColor(0, 0), QColor(200, 30, 30));
  // Gray scale cannot be undone on the gray picture.
  RunAll({"84(0)"});
  // The colour is back to the original, so turning gray scale off filters again from the original
  // rather than from the gray result.
  EXPECT_EQ(Page(2).FilteredBackground().pixelColor(0, 0), QColor(200, 30, 30));
}

TEST_F(BackgroundPictureTest, UnreadableFileIsAnError) {
  try {
    Run("81(\"D:\\missing.png\")");
    FAIL() << "no error";
  } catch (const script::ScriptError& error) {
    // rfind from position 0 checks that the message starts with the quoted text; more text may
    // follow it.
    EXPECT_EQ(std::string(error.what()).rfind("Cannot open file \"D:\\missing.png\"", 0), 0u)
        << error.what();
  }
}

}  // namespace
}  // namespace orvessa::app
