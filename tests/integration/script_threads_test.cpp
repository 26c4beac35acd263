/*
 * Builds one-page projects whose FUNC markers run in thread slots given by a THRD marker. It plays
 * them through the RunLifecycleTest fixture. The first test checks that a threaded function
 * returns at once, that its effects show up, and that the page's clock keeps ticking. The second
 * starts the player, waits until the script has begun, and checks that each way of quitting ends
 * within a time bound. It also checks the variables that mark how far each script got, whether the
 * close script ran, and that no temporary entries remain.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "integration/run_lifecycle.h"

namespace orvessa::integration {
namespace {

// One page with a visible shape "box" and a 50 ms clock; the functions given, with thread
// slots "25" (slot 1 normal, slot 2 idle); the page's close script marks that it ran.
Json ThreadedProject(const std::vector<std::pair<int, std::string>>& functions) {
  Json page = PageJson("Main", 200, 100);
  page["objects"] = {ShapeJson("box", 0, 10, 10, 40, 40, "FF0000", "000000"),
                     TimerJson("clock", 50, {"#ticks=#ticks+1"})};
  page["CloseScript"] = {"#closed=1"};
  Json project = ProjectJson({page});
  // The THRD marker comes first, and each function is appended after it with its thread number.
  project["markers"] = Json::array({Json{{"tag", "THRD"}, {"digits", "25"}}});
  for (const auto& [thread, body] : functions) {
    project["markers"].push_back(Json{
        {"tag", "FUNC"}, {"name", "f"}, {"shortcut", "000"}, {"thread", thread}, {"body", {body}}});
  }
  return project;
}

class ScriptThreadsTest : public RunLifecycleTest {};

TEST_F(ScriptThreadsTest, ThreadedFunctionsRunBesideTheLivelyMainThread) {
  struct Case {
    const char* why;
    std::vector<std::pair<int, std::string>> functions;
    const char* variable;  // what the thread leaves behind
    const char* expected;
  } cases[] = {
      {"a busy thread", {{1, "120(1=1)\n$seen=\"spun\"\n1"}}, "$seen", "spun"},
      {"an object command from a thread",
       {{2, "10(\"box\",\"\").4(0)\n!shown=@45%(\"box\")"}},
       "!shown",
       "False"},
      {"a function without a thread, called from one",
       {{1, "122"}, {0, "10(\"box\",\"\").4(0)\n!shown=@45%(\"box\")"}},
       "!shown",
       "False"},
      {"an error in a thread",
       {{1, "$seen=\"before\"\n2(#i=1,5,0)\n$seen=\"after\""}},
       "$seen",
       "before"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const auto run =
        Play(Pack(ThreadedProject(c.functions)), {"--print-vars", "--exec", "121\n#called=1"}, 800);
    EXPECT_EQ(run.exit_code, 0) << "an error in a thread shows no box: " << run.err;
    // Qt prefixes its warnings about object misuse with "QObject", so none may appear.
    EXPECT_EQ(run.err.find("QObject"), std::string::npos) << run.err;
    const auto vars = PrintedVariables(run.out);
    // #called is set on the line after the call, so it is present even when the function spins
    // forever.
    EXPECT_EQ(vars.count("#called"), 1u) << "the call returns at once";
    // A missing variable shows as "(unset)" in the failure instead of failing the lookup.
    EXPECT_EQ(vars.count(c.variable) ? vars.at(c.variable) : "(unset)", c.expected);
    EXPECT_GE(vars.count("#ticks") ? std::stoi(vars.at("#ticks")) : 0, 5)
        << "the page's clock ticks on";
  }
}

// The ways a presentation with script threads ends: each ends in order and soon, with nothing
// left behind; only closing the main window from its own thread runs the close script.
TEST_F(ScriptThreadsTest, QuittingEndsPromptlyWhateverTheThreadsAreDoing) {
  struct Case {
    const char* why;
    std::vector<std::pair<int, std::string>> functions;
    std::string main_script;
    // `main_script_ends` says whether #after, set after the main script, should be printed.
    // `closes` says whether the close script's #closed should be printed.
    int quit_after_ms;  // 0: the presentation ends itself
    bool main_script_ends;
    bool closes;
  } cases[] = {
      {"quit from a thread, the main thread pausing",
       {{1, "25(100)\n9\n#thread_after=1"}},
       "121\n25(60000)",
       0,
       false,
       false},
      {"quit from the main thread, a thread waiting for it",
       {{1, "10(\"box\",\"\").4(0)\n#thread_after=1"}},
       "121\n25(300)\n9",
       0,
       false,
       true},
      {"the timed quit, a thread in a long pause",
       {{2, "25(60000)\n#thread_after=1"}},
       "121",
       300,
       true,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    std::vector<std::string> options = {"--print-vars", "--exec", StartedThen(c.main_script)};
    if (c.quit_after_ms)
      options.insert(options.end(), {"--quit-after", std::to_string(c.quit_after_ms)});
    // The packed file goes last, after every option.
    options.push_back(PackWithEmbeddedFiles(2, 4096, ThreadedProject(c.functions)).string());
    const auto player = StartPlayer(options);
    ASSERT_TRUE(WaitForStart()) << "the script never started";
    // The wait grows with the timed quit: the third case allows kEndsWithinMs plus 600 ms.
    const auto run = player->WaitFor(kEndsWithinMs + 300 + c.quit_after_ms);
    ASSERT_TRUE(run.has_value()) << "still running";
    EXPECT_EQ(run->exit_code, 0) << run->err;
    const auto vars = PrintedVariables(run->out);
    EXPECT_EQ(vars.count("#before"), 1u) << run->out;
    EXPECT_EQ(vars.count("#after"), c.main_script_ends ? 1u : 0u);
    // Every function sets #thread_after only after its wait or quit, so its absence shows the
    // thread was stopped first.
    EXPECT_EQ(vars.count("#thread_after"), 0u) << "the thread stops";
    EXPECT_EQ(vars.count("#closed"), c.closes ? 1u : 0u);
    // TempEntries().front() is evaluated only when the list is not empty, because the message is
    // built on failure only.
    EXPECT_TRUE(TempEntries().empty()) << "left behind: " << TempEntries().front();
  }
}

}  // namespace
}  // namespace orvessa::integration
