/*
 * Tests the Flash object operations run through DoObjAction: each operation, given in script
 * syntax and parsed by a headless runtime, sets a property of a TKVFlash and passes the matching
 * call to the attached FlashRuntime. RecordingRuntime logs those calls as text, each case lists
 * the calls expected and a check on the property, and further tests cover a pane without a runtime
 * or with one detached.
 */
#include <gtest/gtest.h>

#include <QWidget>
#include <string>
#include <vector>

#include "app/headless_scripts.h"
#include "app/operations/object_operations.h"
#include "objects/kv_flash.h"
#include "script/object_command.h"

namespace orvessa::app {
namespace {

// Writes down what the pane asks of its runtime.
class RecordingRuntime final : public objects::FlashRuntime {
 public:
  void LoadMovie() override { calls.push_back("load"); }
  void Play() override { calls.push_back("play"); }
  void Stop() override { calls.push_back("stop"); }
  void SettingsChanged() override { calls.push_back("settings"); }
  // Frames are recorded with their number, so the case for 61 checks that 12 reached the runtime.
  void GotoFrame(int frame) override { calls.push_back("frame " + std::to_string(frame)); }
  void SetVariable(const std::string& name, const std::string& value) override {
    calls.push_back("set " + name + "=" + value);
  }
  std::optional<std::string> GetVariable(const std::string&) override { return std::nullopt; }

  std::vector<std::string> calls;
};

struct FlashCase {
  const char* why;
  const char* operation;
  std::vector<std::string> calls;
  std::function<bool(const objects::TKVFlash&)> holds;
};

void PrintTo(const FlashCase& test, std::ostream* out) {
  *out << test.why;
}

class FlashOperationTest : public ::testing::TestWithParam<FlashCase> {
 protected:
  void Apply(objects::TKVFlash& flash) {
    // The third member turns a script path into a host path; here it prefixes C:\movies\, which
    // the case for 57 reads back.
    const ObjectOperationContext context{
        {}, {}, [](std::string_view path) { return "C:\\movies\\" + std::string(path); }, nullptr};
    DoObjAction(flash, script::ObjectOperation(scripts_.runtime, GetParam().operation), context);
  }

  HeadlessScripts scripts_;
};

TEST_P(FlashOperationTest, SetsThePropertyAndTellsTheRuntime) {
  QWidget page;
  // Made with new because the page owns it as its child and deletes it.
  auto* flash = new objects::TKVFlash(&page);
  RecordingRuntime runtime;
  flash->AttachRuntime(&runtime);
  Apply(*flash);
  EXPECT_EQ(runtime.calls, GetParam().calls);
  EXPECT_TRUE(GetParam().holds(*flash));
}

// Before its page is bound a pane has no runtime: the property still changes.
TEST_P(FlashOperationTest, WithoutARuntimeSetsTheProperty) {
  QWidget page;
  auto* flash = new objects::TKVFlash(&page);
  Apply(*flash);
  EXPECT_TRUE(GetParam().holds(*flash));
}

// Operations 42 and 58 take 1 as true, and the second argument of 80 shows that arguments are
// evaluated, "1"+"0" giving "10".
INSTANTIATE_TEST_SUITE_P(
    Operations, FlashOperationTest,
    ::testing::Values(
        FlashCase{"54 plays", "54", {"play"}, [](auto& f) { return f.Playing; }},
        FlashCase{"56 stops", "56", {"stop"}, [](auto& f) { return !f.Playing; }},
        FlashCase{"57 loads the movie through the path macros",
                  "57(\"intro.swf\")",
                  {"load"},
                  [](auto& f) { return f.Movie == "C:\\movies\\intro.swf"; }},
        FlashCase{"42 sets the loop", "42(1)", {"settings"}, [](auto& f) { return f.Loop; }},
        FlashCase{"58 sets the menu", "58(1)", {"settings"}, [](auto& f) { return f.Menu; }},
        FlashCase{
            "59 sets the quality", "59(5)", {"settings"}, [](auto& f) { return f.Quality == 5; }},
        FlashCase{"60 sets the scale mode",
                  "60(2)",
                  {"settings"},
                  [](auto& f) { return f.ScaleMode == 2; }},
        FlashCase{"61 goes to the frame",
                  "61(12)",
                  {"frame 12"},
                  [](auto& f) { return f.FrameNum == 12; }},
        FlashCase{"80 sets the movie's variable",
                  "80(\"score\",\"1\"+\"0\")",
                  {"set score=10"},
                  [](auto&) { return true; }}));

// A pane that goes before its runtime is not asked anything more.
TEST(FlashPane, DetachedRuntimeIsNotCalled) {
  HeadlessScripts scripts;
  QWidget page;
  auto* flash = new objects::TKVFlash(&page);
  RecordingRuntime runtime;
  flash->AttachRuntime(&runtime);
  // Attaching nullptr detaches the first runtime, so operation 54 must leave its log empty while
  // Playing still turns on.
  flash->AttachRuntime(nullptr);
  DoObjAction(*flash, script::ObjectOperation(scripts.runtime, "54"));
  EXPECT_TRUE(runtime.calls.empty());
  EXPECT_TRUE(flash->Playing);
}

}  // namespace
}  // namespace orvessa::app
