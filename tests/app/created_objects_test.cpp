/*
 * Tests script command 40, which creates an object of a named kind on the current page. A
 * parameterised test makes one object of each kind and checks its name, kind, visibility and
 * binding. Further tests check shape types, the timer and sound extras, the single failure
 * message, and that objects land on the page last switched to.
 */
#include <gtest/gtest.h>

#include <QWidget>
#include <ostream>
#include <string>

#include "app/general_command_fixture.h"
#include "objects/kv_shape.h"
#include "objects/kv_timer.h"
#include "objects/media_track_bar.h"
#include "objects/page_object.h"

namespace orvessa::app {
namespace {

// One case: the kind as the script writes it and the ObjectKind expected of the object made.
struct KindCase {
  const char* kind;
  objects::ObjectKind made;
};

// Names each case by its kind in the test output.
void PrintTo(const KindCase& test, std::ostream* out) {
  *out << test.kind;
}

class CreatedKindTest : public GeneralCommandsTest, public testing::WithParamInterface<KindCase> {};

// The object is "OBJ" + the lower-cased name on the current page, shown when it can be seen,
// and bound as a loaded object of its class is.
TEST_P(CreatedKindTest, MakesTheObjectOfTheKind) {
  // Flash is allowed for this build so that the flash case succeeds; CreationFailures shows it
  // failing without this.
  build_.flash = true;
  Run(std::string("40(\"") + GetParam().kind + "\", \"Made\")");
  // The name Made becomes OBJmade, OBJ plus the lower-cased name, looked up among the page's
  // direct children only.
  QObject* made = Page().findChild<QObject*>("OBJmade", Qt::FindDirectChildrenOnly);
  ASSERT_NE(made, nullptr);
  ASSERT_NE(objects::ObjectOf(*made), nullptr);
  EXPECT_EQ(objects::ObjectOf(*made)->Kind(), GetParam().made);
  // The first bound object is the one just made, so it is bound as a loaded object would be.
  ASSERT_FALSE(bound_.empty());
  EXPECT_EQ(bound_.front(), made);
  // Kinds that are not widgets have no visibility to check.
  if (auto* widget = qobject_cast<QWidget*>(made)) {
    EXPECT_TRUE(widget->isVisible());
  }
}

// Kind names match regardless of case, as with EDIT, and rectangle, circle, line and hotspot all
// make a kShape.
INSTANTIATE_TEST_SUITE_P(Kinds, CreatedKindTest,
                         testing::Values(KindCase{"text", objects::ObjectKind::kText},
                                         KindCase{"EDIT", objects::ObjectKind::kEdit},
                                         KindCase{"button", objects::ObjectKind::kButton},
                                         KindCase{"image", objects::ObjectKind::kImage},
                                         KindCase{"rectangle", objects::ObjectKind::kShape},
                                         KindCase{"circle", objects::ObjectKind::kShape},
                                         KindCase{"line", objects::ObjectKind::kShape},
                                         KindCase{"hotspot", objects::ObjectKind::kShape},
                                         KindCase{"browser", objects::ObjectKind::kBrowser},
                                         KindCase{"timer", objects::ObjectKind::kTimer},
                                         KindCase{"sound", objects::ObjectKind::kSound},
                                         KindCase{"flash", objects::ObjectKind::kFlash}));

TEST_F(GeneralCommandsTest, CreatedShapesTakeTheirShape) {
  const std::pair<const char*, objects::TShapeType> shapes[] = {
      {"rectangle", objects::TShapeType::stRectangle},
      {"circle", objects::TShapeType::stEllipse},
      {"line", objects::TShapeType::stLine},
      {"hotspot", objects::TShapeType::stHotSpot},
  };
  for (const auto& [kind, type] : shapes) {
    // Each shape is named after its kind, so the object is found as OBJ plus the kind.
    Run(std::string("40(\"") + kind + "\", \"" + kind + "\")");
    auto* shape =
        Page().findChild<objects::TKVShape*>(QString("OBJ") + kind, Qt::FindDirectChildrenOnly);
    ASSERT_NE(shape, nullptr) << kind;
    EXPECT_EQ(shape->Shape(), type) << kind;
  }
}

TEST_F(GeneralCommandsTest, CreatedTimerIsOffAndSoundHasItsHiddenTrackBar) {
  Run(R"(40("timer","clock"))");
  Run(R"(40("sound","tune"))");
  auto* timer = Page().findChild<objects::TKVTimer*>("OBJclock", Qt::FindDirectChildrenOnly);
  ASSERT_NE(timer, nullptr);
  EXPECT_FALSE(timer->Enabled());
  // A sound also gets a MediaTrackBar named SND plus the name, which is hidden and bound along
  // with the other objects.
  auto* track = Page().findChild<objects::MediaTrackBar*>("SNDtune", Qt::FindDirectChildrenOnly);
  ASSERT_NE(track, nullptr);
  EXPECT_FALSE(track->isVisible());
  EXPECT_NE(std::find(bound_.begin(), bound_.end(), track), bound_.end());
}

// Every failure gives the same text, with the lower-cased name; nothing is left behind.
TEST_F(GeneralCommandsTest, CreationFailures) {
  Run(R"(40("button","b1"))");
  // b1 now exists, so the first two cases hit a taken name; the child count taken here shows that
  // no failure leaves an object behind.
  const int children = Page().children().size();
  struct Case {
    const char* line;
    bool flash_available;
  };
  const std::pair<Case, const char*> cases[] = {
      {{R"(40("button","B1"))", false}, "b1"},     // the name is taken
      {{R"(40("text","b1"))", false}, "b1"},       // by an object of another kind too
      {{R"(40("listbox","Box"))", false}, "box"},  // no kind of the table
      {{R"(40("","x"))", false}, "x"},
      {{R"(40("flash","Movie"))", false}, "movie"},  // no Flash movies here
  };
  for (const auto& [c, name] : cases) {
    // Flash is switched off for every case, so the flash movie cannot be created.
    build_.flash = c.flash_available;
    EXPECT_EQ(Failure(c.line),
              std::string("Failed creating the component with name \"") + name + "\".")
        << c.line;
  }
  EXPECT_EQ(Page().children().size(), children);
}

TEST_F(GeneralCommandsTest, ObjectsComeOnTheCurrentPage) {
  records_.emplace_back().name = "Second";
  TKVForm& second = pages_.Add(std::make_unique<TKVForm>(2, events_));
  second.show();
  // Marking page 2 as switched to makes it current, so the edit lands there and not on the
  // fixture's first page.
  pages_.Tracker().NoteSwitchedTo(2);
  Run(R"(40("edit","name"))");
  EXPECT_NE(second.findChild<QObject*>("OBJname", Qt::FindDirectChildrenOnly), nullptr);
  EXPECT_EQ(Page().findChild<QObject*>("OBJname", Qt::FindDirectChildrenOnly), nullptr);
}

}  // namespace
}  // namespace orvessa::app
