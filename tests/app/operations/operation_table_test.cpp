/*
 * Tests the table of object operations. The debug cases check the lines DoObjAction writes on the
 * script channel when a code does not suit the object's kind or its row is not built yet. Other
 * tests check the order and coverage rules of ObjectOperationRows and the text
 * ObjectOperationReference gives for a few codes. Each debug case builds its object through a
 * factory, so each run starts from a new object.
 */
#include "app/operations/operation_table.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "app/headless_scripts.h"
#include "app/operations/object_operations.h"
#include "objects/kv_browser.h"
#include "objects/kv_flash.h"
#include "objects/kv_image.h"
#include "objects/kv_list_box.h"
#include "objects/kv_text.h"
#include "objects/kv_timer.h"
#include "script/object_command.h"
#include "services/debug_log.h"

namespace orvessa::app {
namespace {

struct DebugCase {
  const char* why;
  // The factory is called once per case, so no object state carries from one case to the next.
  std::function<std::unique_ptr<QObject>()> make;
  const char* operation;
  std::string lines;  // on the script channel
};

void PrintTo(const DebugCase& test, std::ostream* out) {
  *out << test.why;
}

template <class Object>
std::function<std::unique_ptr<QObject>()> Make() {
  return [] { return std::make_unique<Object>(); };
}

class OperationDebugLineTest : public ::testing::TestWithParam<DebugCase> {
 protected:
  HeadlessScripts scripts_;
};

// An operation the object's kind does not take and one that is not built yet leave different
// traces; a built one leaves none.
TEST_P(OperationDebugLineTest, TellsWrongKindFromNotBuilt) {
  // Turns on the script channel whose lines the cases expect.
  services::EnableDebugChannels("script");
  const std::unique_ptr<QObject> object = GetParam().make();
  std::ostringstream captured;
  // Standard error is swapped for a string buffer around the call and put back before the
  // comparison.
  std::streambuf* const old = std::cerr.rdbuf(captured.rdbuf());
  DoObjAction(*object, script::ObjectOperation(scripts_.runtime, GetParam().operation));
  std::cerr.rdbuf(old);
  EXPECT_EQ(captured.str(), GetParam().lines);
}

// A code with no row, such as 46 or 103, gives the same trace as a code meant for another kind. An
// unbuilt row names its operation after a STUB tag. Built rows, like 54 on a Flash object or 4 on
// a timer, write nothing.
INSTANTIATE_TEST_SUITE_P(
    Operations, OperationDebugLineTest,
    ::testing::Values(
        DebugCase{"a caption for a timer", Make<objects::TKVTimer>(), "12(\"x\")",
                  "[script] object operation 12 is not for this kind of object\n"},
        DebugCase{"a code without an operation", Make<objects::TKVText>(), "46",
                  "[script] object operation 46 is not for this kind of object\n"},
        DebugCase{"beyond the last code", Make<objects::TKVText>(), "103",
                  "[script] object operation 103 is not for this kind of object\n"},
        DebugCase{"playing a Flash movie", Make<objects::TKVFlash>(), "54", ""},
        DebugCase{"loading an image", Make<objects::TKVImage>(), "57(\"a.gif\")",
                  "[script] STUB: object operation 57 (LoadFile) is not built yet\n"},
        DebugCase{"looping an image", Make<objects::TKVImage>(), "42(1)",
                  "[script] STUB: object operation 42 (SetLoop) is not built yet\n"},
        DebugCase{"a caption for a text", Make<objects::TKVText>(), "12(\"x\")", ""},
        DebugCase{"hiding a timer", Make<objects::TKVTimer>(), "4(0)", ""},
        DebugCase{"a code a browser ignores", Make<objects::TKVBrowser>(), "22(1)",
                  "[script] object operation 22 is not for this kind of object\n"}));

// The twelve kinds that each code is checked against.
constexpr objects::ObjectKind kKinds[] = {
    objects::ObjectKind::kText,    objects::ObjectKind::kEdit,    objects::ObjectKind::kButton,
    objects::ObjectKind::kListBox, objects::ObjectKind::kImage,   objects::ObjectKind::kShape,
    objects::ObjectKind::kTimer,   objects::ObjectKind::kSound,   objects::ObjectKind::kVideo,
    objects::ObjectKind::kFlash,   objects::ObjectKind::kBrowser, objects::ObjectKind::kPlugin};

// Every code from 0 to 102 but the two unnamed ones has its rows, together and in order; no
// kind is taken twice by one code, and a row for any object comes last, after the kinds it
// would otherwise hide.
TEST(ObjectOperationRows, EachCodeTakesEachKindOnce) {
  std::map<int, std::vector<const ObjectOperationRow*>> by_code;
  int previous = -1;
  for (const ObjectOperationRow& row : ObjectOperationRows()) {
    // Codes must not decrease along the table, so the rows of one code sit together.
    EXPECT_GE(row.code, previous) << row.name;
    previous = row.code;
    by_code[row.code].push_back(&row);
    // A row has no apply function exactly when it is marked not built.
    EXPECT_EQ(row.apply == nullptr, row.status == OperationStatus::kNotBuilt) << row.code;
  }
  std::set<int> codes;
  for (const auto& [code, rows] : by_code) {
    codes.insert(code);
    for (objects::ObjectKind kind : kKinds) {
      int listing = 0;
      // Counts the rows of this code that list the kind; at most one may list it.
      for (const ObjectOperationRow* row : rows) listing += row->kinds.Lists(kind) ? 1 : 0;
      EXPECT_LE(listing, 1) << code << " " << objects::KindName(kind);
    }
    // Each row before the last one of a code must list particular kinds and share the last row's
    // name, so any any-kind row comes last and cannot hide them.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
      EXPECT_FALSE(rows[i]->kinds.IsAny()) << code;
      EXPECT_EQ(rows[i]->name, rows.back()->name) << code;
    }
  }
  std::set<int> expected;
  for (int code = 0; code <= 102; ++code) {
    // Codes 21 and 46 have no rows.
    if (code != 21 && code != 46) expected.insert(code);
  }
  EXPECT_EQ(codes, expected);
}

TEST(ObjectOperationReference, ShowsEachRowWithItsKindsAndStatus) {
  std::vector<std::string> shown;
  for (const ObjectOperationInfo& info : ObjectOperationReference()) {
    // Codes 3 and 54 have two rows each and 71 has one, giving five lines in table order.
    if (info.code == 3 || info.code == 54 || info.code == 71) {
      shown.push_back(std::to_string(info.code) + " " + std::string(info.name) + " [" + info.kinds +
                      "] " + std::string(info.status));
    }
  }
  EXPECT_EQ(shown, (std::vector<std::string>{
                       "3 SetEnabled [timer] built",
                       "3 SetEnabled [any] built",
                       "54 Play [sound, video] built",
                       "54 Play [Flash] built",
                       "71 SetMouseDownScript [text, edit, button, image, shape] built",
                   }));
}

}  // namespace
}  // namespace orvessa::app
