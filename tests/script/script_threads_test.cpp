/*
 * Tests ScriptThreads, which runs user functions with a nonzero slot on their own named threads
 * while in-line functions and plain lines stay on the caller's thread. The fixture replaces
 * command 6 with a recorder that stores the thread, tag and argument of each call under a mutex,
 * and ThreadsHost serves functions by number while counting boxes and hand-overs to the main
 * thread. Tests start functions with lines such as 121 for function 1 and wait with WaitUntilIdle
 * before reading shared state. On Linux, /proc entries show each slot thread's scheduling policy.
 */
#include "script/script_threads.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "script/commands.h"
#include "script/runtime.h"
#include "services/thread_priority.h"
#include "test_host.h"

namespace orvessa::script {
namespace {

using namespace std::chrono_literals;

constexpr int kRecordCommand = 6;  // a player row, which the tests give a run of their own
// Upper bound for every wait on script threads; a test fails if it passes.
constexpr auto kLongEnough = 10s;

struct Record {
  std::thread::id thread;
  int tag;
  std::string argument;
};

// The project's functions by number; its box-showing and main-thread hand-overs are counted.
class ThreadsHost : public TestHost {
 public:
  std::vector<UserFunction> functions;
  int boxes = 0;
  int hand_overs = 0;

  std::optional<UserFunction> FindUserFunction(int number) override {
    if (number < 1 || number > static_cast<int>(functions.size())) return std::nullopt;
    return functions[static_cast<std::size_t>(number) - 1];
  }
  void ShowWarning(std::string_view) override { ++boxes; }
  // Counts the box and returns the new count as the answer.
  int ShowMessageBox(std::string_view, std::string_view, int) override { return ++boxes; }
  void RunOnMainThread(const std::function<void()>& run) override {
    ++hand_overs;
    // Counts the hand-over, then still runs the work through the base host.
    HeadlessHost::RunOnMainThread(run);
  }
};

class ScriptThreadsTest : public testing::Test {
 protected:
  ScriptThreadsTest() {
    // The lock is needed because slot threads and the main thread record at the same time.
    runtime.commands.Register(kRecordCommand, [this](const CommandCall& call) {
      std::lock_guard lock(records_mutex);
      records.push_back({std::this_thread::get_id(), call.thread_tag, call.line.value});
    });
  }
  // Terminating first ends pauses and loops that are still running, so the wait can succeed before
  // the runtime and host members are destroyed.
  ~ScriptThreadsTest() override {
    host.SetTerminating(true);
    EXPECT_TRUE(runtime.threads.WaitUntilIdle(kLongEnough));
  }

  void Do(const std::string& line) { DoActions(runtime, ScriptTarget{}, line, 0); }
  std::vector<Record> Records() {
    std::lock_guard lock(records_mutex);
    return records;
  }
  // Polls every millisecond until kLongEnough has passed, then checks once more, so a late success
  // still passes.
  void WaitUntil(const std::function<bool()>& done) {
    const auto give_up = std::chrono::steady_clock::now() + kLongEnough;
    while (!done() && std::chrono::steady_clock::now() < give_up) std::this_thread::sleep_for(1ms);
    ASSERT_TRUE(done());
  }

  ThreadsHost host;
  Runtime runtime{host};
  std::mutex records_mutex;
  std::vector<Record> records;
};

TEST_F(ScriptThreadsTest, AThreadedFunctionRunsApartWithItsSlotAsTagAndPassesTheTagOn) {
  // Function 1 runs on slot 1 and calls function 2, which has no slot, so function 2 runs in line
  // on the same thread.
  host.functions = {{1, "6(threaded)\n122", ""}, {0, "6(in line)", ""}};
  Do("121");
  Do("122");
  ASSERT_TRUE(runtime.threads.WaitUntilIdle(kLongEnough));
  std::vector<Record> seen = Records();
  ASSERT_EQ(seen.size(), 3u);
  // Sorting by tag puts the main thread's tag 0 first; the two slot records share tag 1 in either
  // order.
  std::sort(seen.begin(), seen.end(), [](auto& a, auto& b) { return a.tag < b.tag; });
  // The main thread's own call of function 2, then the thread's two commands.
  EXPECT_EQ(seen[0].thread, std::this_thread::get_id());
  EXPECT_EQ(seen[0].tag, 0);
  EXPECT_NE(seen[1].thread, std::this_thread::get_id());
  EXPECT_EQ(seen[1].thread, seen[2].thread) << "a function without a thread runs in line";
  EXPECT_EQ(seen[1].tag, 1);
  EXPECT_EQ(seen[2].tag, 1);
}

TEST_F(ScriptThreadsTest, AnErrorEndsItsThreadWithoutAMessageAndScriptsGoOn) {
  // The loop header with a third value fails, so #after is never set, and no box may appear.
  host.functions = {{1, "#before = 1\n2(#i = 1, 5, 0)\n#after = 1", ""}};
  Do("121");
  ASSERT_TRUE(runtime.threads.WaitUntilIdle(kLongEnough));
  EXPECT_EQ(runtime.values.GetNumberVar("before"), 1);
  EXPECT_EQ(runtime.values.GetNumberVar("after"), 0);
  EXPECT_EQ(host.boxes, 0);
  Do("121");
  ASSERT_TRUE(runtime.threads.WaitUntilIdle(kLongEnough));
  EXPECT_EQ(runtime.values.GetNumberVar("before"), 1) << "the slot takes a new run after an error";
}

TEST_F(ScriptThreadsTest, StartingABusySlotAgainRunsBothAndTheSlotEmptiesWhenTheLastEnds) {
  // The While line repeats a 1 ms pause while #go is 0, so both runs stay busy until the test sets
  // go.
  host.functions = {{1, "120(#go = 0)\n25(1)\n1", ""}};
  Do("121");
  Do("121");
  // Both runs count, yet only slot 1 is busy: a second start of a busy slot does not take another
  // slot.
  EXPECT_EQ(runtime.threads.RunningCount(), 2);
  EXPECT_TRUE(runtime.threads.SlotRunning(1));
  EXPECT_FALSE(runtime.threads.SlotRunning(2));
  runtime.values.SetNumberVar("go", 1);
  ASSERT_TRUE(runtime.threads.WaitUntilIdle(kLongEnough));
  EXPECT_FALSE(runtime.threads.SlotRunning(1));
}

// /proc/self/task/<id>/stat after the name in brackets: field 19 is the nice value, 41 the
// scheduling policy.
struct TaskScheduling {
  int nice = 0;
  int policy = -1;
};

// Finds the thread by its comm name and parses stat after the last ")" because the name may hold
// blanks or brackets. The two placeholders make index i hold field i+1, so index 18 is field 19
// and index 40 is field 41. Returns nullopt while no thread has that name.
std::optional<TaskScheduling> SchedulingOfThreadNamed(const std::string& name) {
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::string comm;
    std::getline(std::ifstream(task.path() / "comm"), comm);
    if (comm != name) continue;
    std::string stat;
    std::getline(std::ifstream(task.path() / "stat"), stat);
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::vector<std::string> field{"pid", "comm"};
    for (std::string value; fields >> value;) field.push_back(value);
    return TaskScheduling{std::stoi(field.at(18)), std::stoi(field.at(40))};
  }
  return std::nullopt;
}

TEST_F(ScriptThreadsTest, SlotsRunAtThePriorityOfTheirDigit) {
  // The project's "25": slot 1 normal, slot 2 idle; a slot beyond them runs at normal priority.
  runtime.threads.SetSlots({6 - 2, 6 - 5});
  host.functions = {{1, "25(60000)", ""}, {2, "25(60000)", ""}, {3, "25(60000)", ""}};
  Do("121");
  Do("122");
  Do("123");
  struct Expected {
    const char* name;
    int policy;
  } expected[] = {{"script-slot-1", SCHED_OTHER},
                  {"script-slot-2", SCHED_IDLE},
                  {"script-slot-3", SCHED_OTHER}};
  for (const Expected& slot : expected) {
    SCOPED_TRACE(slot.name);
    std::optional<TaskScheduling> seen;
    // The thread names itself and sets its priority as it starts.
    WaitUntil([&] {
      seen = SchedulingOfThreadNamed(slot.name);
      return seen && seen->policy == slot.policy;
    });
    // Each slot here must read nice 0, the idle one included, so the policy alone tells them
    // apart.
    EXPECT_EQ(seen->nice, 0);
  }
  // A Pause of a minute ends as soon as the application ends.
  host.SetTerminating(true);
  // The minute-long pauses end on the terminate request, so two seconds is enough.
  EXPECT_TRUE(runtime.threads.WaitUntilIdle(2s));
}

TEST(ThreadPriority, LinuxNiceValuesFollowTheOrderOfThePriorities) {
  using enum text::ThreadPriority;
  const text::ThreadPriority order[] = {Lowest, Lower, Normal, Higher, Highest, TimeCritical};
  for (std::size_t k = 1; k < std::size(order); ++k) {
    // Each higher priority must have a strictly lower nice value.
    EXPECT_GT(services::NiceValueOf(order[k - 1]), services::NiceValueOf(order[k]));
  }
  EXPECT_EQ(services::NiceValueOf(Normal), 0);
}

// Every thread counts in variables of its own and all write one shared name: no count is lost.
TEST_F(ScriptThreadsTest, ThreadsShareTheVariableStoreWithoutLosingWrites) {
  constexpr int kThreads = 4;
  for (int t = 1; t <= kThreads; ++t) {
    const std::string k = std::to_string(t);
    // Each function loops 300 times on its own counter, adds one x to its own text and writes its
    // loop variable to the shared name; a lost write would leave a count below 300.
    host.functions.push_back({t,
                              "2(#i" + k + " = 1, 300)\n#own" + k + " = #own" + k + " + 1\n$text" +
                                  k + " = $text" + k + " + \"x\"\n#shared = #i" + k + "\n1",
                              ""});
  }
  for (int t = 1; t <= kThreads; ++t) Do(std::to_string(120 + t));
  // The main thread runs the same kind of loop meanwhile, so it writes the store alongside the
  // four slots.
  Do("2(#m = 1, 300)\n#main = #main + 1\n1");
  ASSERT_TRUE(runtime.threads.WaitUntilIdle(kLongEnough));
  for (int t = 1; t <= kThreads; ++t) {
    const std::string k = std::to_string(t);
    EXPECT_EQ(runtime.values.GetNumberVar("own" + k), 300) << t;
    EXPECT_EQ(runtime.values.GetStringVar("text" + k), std::string(300, 'x')) << t;
  }
  EXPECT_EQ(runtime.values.GetNumberVar("main"), 300);
  EXPECT_EQ(runtime.values.GetNumberVar("shared"), 300) << "each writer's last value is 300";
}

TEST_F(ScriptThreadsTest, ADeferredScriptRunsThroughTheMainThreadForTheMainWindow) {
  host.functions = {{1, "#started = 1", ""}};
  // Called from a thread that is not the main one: the lines are handed to the main thread once
  // and run there with tag 0, and the 121 inside still starts function 1.
  std::thread network([this] { DoUnthreadActions(runtime, "6(deferred)\n121"); });
  network.join();
  ASSERT_TRUE(runtime.threads.WaitUntilIdle(kLongEnough));
  EXPECT_EQ(host.hand_overs, 1);
  ASSERT_EQ(Records().size(), 1u);
  EXPECT_EQ(Records()[0].tag, 0);
  EXPECT_EQ(runtime.values.GetNumberVar("started"), 1);
  // A script error still comes back to the caller of DoUnthreadActions.
  EXPECT_THROW(DoUnthreadActions(runtime, "2(#i = 1, 5, 0)"), ScriptError);
}

}  // namespace
}  // namespace orvessa::script
