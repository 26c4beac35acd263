/*
 * These tests check the command rows and the command table. NumberingProblems reports gaps,
 * duplicates and numbers outside 0 to 120 as readable messages. CommandRows must pair a core run
 * with exactly the rows marked built. CommandTable::Register accepts a host run only for certain
 * player rows and only once. A registered run receives the action line and the script window when
 * DoAction reaches its number.
 */
#include "script/command_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/commands.h"
#include "script/runtime.h"
#include "test_host.h"

namespace orvessa::script {
namespace {

using ::testing::ElementsAre;

TEST(CommandRows, EachNumberFromZeroTo120HasExactlyOneRow) {
  EXPECT_TRUE(NumberingProblems(CommandRows()).empty());
}

TEST(CommandRows, GapsDuplicatesAndStrayNumbersAreNamed) {
  // The rows are copied so they can be changed. Renumbering the row at index 31 to 30 leaves 30
  // with two rows and 31 with none. The expected messages come in number order, and the
  // out-of-range row comes last.
  std::vector<CommandRow> rows(CommandRows().begin(), CommandRows().end());
  rows[31].number = 30;
  rows.push_back({121, "Stray", {}, CommandStatus::kNotBuilt});
  EXPECT_THAT(NumberingProblems(rows), ElementsAre("command 30 has 2 rows", "command 31 has 0 rows",
                                                   "command 121 is outside 0 to 120"));
}

// A status that says built is only honest with a run, and the others must not carry one.
TEST(CommandRows, OnlyBuiltRowsHaveACoreRun) {
  for (const CommandRow& row : CommandRows()) {
    // Each row is checked on its own, so a failure names the row by its number.
    EXPECT_EQ(row.run != nullptr, row.status == CommandStatus::kBuilt) << row.number;
  }
}

struct RegisterCase {
  int number;
  bool taken;
  const char* why;
};

TEST(CommandTable, OnlyPlayerRowsTakeAHostRunAndEachOnlyOnce) {
  // All cases share one table, so the registrations that succeed here stay in place for the second
  // attempt on 7 below.
  const RegisterCase cases[] = {
      {7, true, "page-window row"},    {73, true, "another page-window row"},
      {5, false, "built in the core"}, {49, false, "not built, but no player row"},
      {19, false, "does nothing"},     {-1, false, "no number of the table"},
      {121, false, "user functions"},
  };
  CommandTable table;
  for (const RegisterCase& c : cases) {
    EXPECT_EQ(table.Register(c.number, [](const CommandCall&) {}), c.taken) << c.why;
    EXPECT_EQ(table.HasHostRun(c.number), c.taken) << c.why;
  }
  EXPECT_FALSE(table.Register(7, [](const CommandCall&) {})) << "a second run";
}

TEST(CommandTable, AHostRunGetsTheLineAndTheScriptWindow) {
  TestHost host;
  Runtime runtime(host);
  std::vector<std::string> seen;
  ASSERT_TRUE(runtime.commands.Register(59, [&seen](const CommandCall& call) {
    // The call's line value keeps the action as it was written, spaces and quotes included.
    seen.push_back(call.line.value + " on " + std::to_string(call.target.page));
  }));
  DoAction(runtime, ScriptTarget{3}, "59 (\"Title\")", 0);
  // No run is registered for 60, so `seen` should hold only the call for 59.
  DoAction(runtime, ScriptTarget{2}, "60(1,2)", 0);
  EXPECT_THAT(seen, ElementsAre("59 (\"Title\") on 3"));
}

}  // namespace
}  // namespace orvessa::script
