#include <gtest/gtest.h>

#include <QWidget>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "app/headless_scripts.h"
#include "app/operations/object_operations.h"
#include "objects/kv_browser.h"
#include "objects/kv_image.h"
#include "objects/kv_list_box.h"
#include "objects/kv_sound.h"
#include "objects/kv_text.h"
#include "objects/kv_timer.h"
#include "script/object_command.h"
#include "services/debug_log.h"

namespace orvessa::app {
namespace {

struct DebugCase {
  const char* why;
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
  services::EnableDebugChannels("script");
  const std::unique_ptr<QObject> object = GetParam().make();
  std::ostringstream captured;
  std::streambuf* const old = std::cerr.rdbuf(captured.rdbuf());
  DoObjAction(*object, script::ObjectOperation(scripts_.runtime, GetParam().operation));
  std::cerr.rdbuf(old);
  EXPECT_EQ(captured.str(), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, OperationDebugLineTest,
    ::testing::Values(
        DebugCase{"a caption for a timer", Make<objects::TKVTimer>(), "12(\"x\")",
                  "[script] object operation 12 is not for this kind of object\n"},
        DebugCase{"a code without an operation", Make<objects::TKVText>(), "46",
                  "[script] object operation 46 is not for this kind of object\n"},
        DebugCase{"beyond the last code", Make<objects::TKVText>(), "103",
                  "[script] object operation 103 is not for this kind of object\n"},
        DebugCase{"playing a sound", Make<objects::TKVSound>(), "54",
                  "[script] STUB: object operation 54 (Play) is not built yet\n"},
        DebugCase{"looping an image", Make<objects::TKVImage>(), "42(1)",
                  "[script] STUB: object operation 42 (SetLoop) is not built yet\n"},
        DebugCase{"saving list items", Make<objects::TKVListBox>(), "100(\"f\")",
                  "[script] STUB: object operation 100 (SaveItems) is not built yet\n"},
        DebugCase{"a caption for a text", Make<objects::TKVText>(), "12(\"x\")", ""},
        DebugCase{"hiding a timer", Make<objects::TKVTimer>(), "4(0)", ""},
        DebugCase{"a browser reloads even after a code it ignores", Make<objects::TKVBrowser>(),
                  "22(1)",
                  "[script] object operation 22 is not for this kind of object\n"
                  "[script] STUB: a browser pane does not reload after an object operation\n"}));

}  // namespace
}  // namespace orvessa::app
