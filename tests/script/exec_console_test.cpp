/*
 * These tests run RunExecConsole on a fresh TestHost and check its exit code and its two output
 * streams. Each text is run in order. On success the variables are printed by kind, numbers then
 * texts then bools, each kind sorted by name. The first failing text stops the run, returns 2 and
 * prints nothing to out. Control characters in names and values are written out so each variable
 * stays on one line.
 */
#include "script/exec_console.h"

#include <gtest/gtest.h>

#include <sstream>

#include "script/runtime.h"
#include "test_host.h"

namespace orvessa::script {
namespace {

struct ConsoleRun {
  int exit_code;
  std::string out;
  std::string err;
};

// Each call builds its own host and streams, so no variables carry over between tests.
ConsoleRun RunConsole(const std::vector<std::string>& texts, bool print_vars = true) {
  TestHost host;
  std::ostringstream out;
  std::ostringstream err;
  const int exit_code = RunExecConsole(texts, print_vars, out, err, host);
  return {exit_code, out.str(), err.str()};
}

TEST(ExecConsoleTest, RunsEachTextAndPrintsTheVariables) {
  const ConsoleRun run = RunConsole({"#a = 1+2*3", "$t = \"x\" + 3(\"AB\")"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out, "#a=7\n$t=xab\n");
  EXPECT_EQ(run.err, "");
}

TEST(ExecConsoleTest, StopsAtTheFirstFailingText) {
  const ConsoleRun run = RunConsole({"#a = 1/0", "#b = 1"});
  EXPECT_EQ(run.exit_code, 2);
  // The number after "Line #" counts texts from 1, and the second text never runs.
  EXPECT_EQ(run.err, "Line #1: Parsing integer failed.\n");
  EXPECT_EQ(run.out, "");
}

TEST(ExecConsoleTest, PrintsOnlyWhenAsked) {
  EXPECT_EQ(RunConsole({"#a = 1"}, false).out, "");
}

TEST(ExecConsoleTest, PrintsKindsInOrderSortedByNameWithLineBreaksWritten) {
  const ConsoleRun run = RunConsole(
      {"!b = 1\n$z = \"1\\br2\"\n#b = 2\n$a = 9(5) + \"\xD8\xA8\xD9\x84\xD9\x87\"\n#a = 0.5",
       "$c = \"x\" + 2(13) + 2(10) + 2(13) + \"y\" + 2(10)"});
  EXPECT_EQ(run.exit_code, 0);
  // "x", then CR LF, then CR, then "y", then LF prints as x\n\ny\n. A CR LF pair is one "\n" and a
  // lone CR or LF is another. Bools are printed as True.
  EXPECT_EQ(run.out,
            "#a=0.5\n#b=2\n"
            "$a=\xD8\xA8\xD9\x84\xD9\x87\n$c=x\\n\\ny\\n\n$z=1\\n2\n"
            "!b=True\n");
}

// A text or name holding terminal escapes or a NUL stays on its line, written out; backslashes
// stay single so that paths read as they are.
TEST(ExecConsoleTest, ControlCharactersArePrintedWrittenOut) {
  const ConsoleRun run =
      RunConsole({"$e = \"red\" + 2(27) + \"[31m\" + 2(0) + \"x\" + 2(9) + 2(127) + 2(13)",
                  "$p = \"C:\\new\\x41\"", "$" + std::string("a\x1B") + " = \"1\""});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  // ESC, NUL, tab and DEL appear as \x escapes, and CR as "\n". The escaped name "a\x1B" still
  // sorts first among the texts.
  EXPECT_EQ(run.out, "$a\\x1B=1\n$e=red\\x1B[31m\\x00x\\x09\\x7F\\n\n$p=C:\\new\\x41\n");
}

}  // namespace
}  // namespace orvessa::script
