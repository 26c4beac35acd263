#include "script/commands.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

#include "script/runtime.h"
#include "script/script_error.h"
#include "services/debug_log.h"
#include "test_host.h"

namespace orvessa::script {
namespace {

struct DecodeCase {
  const char* line;
  DecodedLine::Kind kind;
  const char* name;
  const char* value;
  int number;
};

class DecodeLineTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeLineTest, CutsNameAndValueOrReadsTheNumber) {
  const DecodedLine line = DecodeLine(GetParam().line);
  EXPECT_EQ(line.kind, GetParam().kind);
  EXPECT_EQ(line.name, GetParam().name);
  EXPECT_EQ(line.value, GetParam().value);
  EXPECT_EQ(line.number, GetParam().number);
}

using Kind = DecodedLine::Kind;

INSTANTIATE_TEST_SUITE_P(
    Lines, DecodeLineTest,
    ::testing::Values(
        DecodeCase{"", Kind::kEmpty, "", "", 0},
        // Numbers lose every blank outside quotes.
        DecodeCase{"  # a b = 1 + 2", Kind::kAssignNumber, "ab", "1+2", 0},
        DecodeCase{"#t = @1%(\"a b\")", Kind::kAssignNumber, "t", "@1%(\"a b\")", 0},
        // Texts keep the name as written and lose only the blanks right after "=".
        DecodeCase{" $ na me =   \"a \" + $b", Kind::kAssignText, " na me ", "\"a \" + $b", 0},
        DecodeCase{"!b = 0.3", Kind::kAssignBool, "b", "0.3", 0},
        // Without "=" the whole line is the value of a variable with an empty name.
        DecodeCase{"#a", Kind::kAssignNumber, "", "#a", 0},
        // Commands keep the line as written, for their arguments.
        DecodeCase{" 20 (\"x\", \"y\", 36)", Kind::kCommand, "", " 20 (\"x\", \"y\", 36)", 20},
        DecodeCase{"23", Kind::kCommand, "", "23", 23},
        DecodeCase{"-4", Kind::kCommand, "", "-4", -4},
        DecodeCase{"   ", Kind::kBadNumber, "", "'' is not a valid integer value", 0},
        DecodeCase{"go(1)", Kind::kBadNumber, "", "'go' is not a valid integer value", 0}));

class CommandsTest : public ::testing::Test {
 protected:
  void Do(const std::string& line) { DoAction(runtime_, ScriptTarget{}, line, 0); }

  // What a line writes on the script channel.
  std::string ScriptDebugOutput(const std::string& line) {
    services::EnableDebugChannels("script");
    std::ostringstream captured;
    std::streambuf* const old = std::cerr.rdbuf(captured.rdbuf());
    Do(line);
    std::cerr.rdbuf(old);
    return captured.str();
  }

  TestHost host_;
  Runtime runtime_{host_};
};

TEST_F(CommandsTest, AssignmentsStoreTheirKindOfValue) {
  Do("$x = \"a\" + \"b\"");
  Do("#n = 2 + 3");
  Do("!t=0.3");
  Do("!f=0");
  Do("$ Sp ace =   \"  kept  \"");
  EXPECT_EQ(runtime_.values.GetStringVar("x"), "ab");
  EXPECT_EQ(runtime_.values.GetNumberVar("n"), 5);
  EXPECT_TRUE(runtime_.values.GetBoolVar("t"));
  EXPECT_FALSE(runtime_.values.GetBoolVar("f"));
  EXPECT_EQ(runtime_.values.GetStringVar("space"), "  kept  ");
}

struct QuietCase {
  const char* line;
  const char* debug_output;
};

// Block codes and free numbers do nothing by definition. The page-window commands are built in
// the player; this host has no page windows, so they do nothing here and say so, while only the
// commands that are not built write a STUB: line.
TEST_F(CommandsTest, NumbersThatDoNothingHereSayWhy) {
  const QuietCase cases[] = {
      {"0(1=2)", ""},
      {"1", ""},
      {"3", ""},
      {"19", ""},
      {"47", ""},
      {"120", ""},
      {"-4", ""},
      {"7", "[script] command 7 acts on page windows, which this host does not have\n"},
      {"99(\"x\")", "[script] command 99 acts on page windows, which this host does not have\n"},
      {"17", "[script] command 17 acts on page windows, which this host does not have\n"},
  };
  for (const QuietCase& c : cases) {
    EXPECT_EQ(ScriptDebugOutput(c.line), c.debug_output) << c.line;
  }
  EXPECT_TRUE(runtime_.values.Strings().empty());
  EXPECT_FALSE(runtime_.stop_request);
}

TEST_F(CommandsTest, ExitScriptRequestsTheStop) {
  Do("23");
  EXPECT_TRUE(runtime_.stop_request);
}

TEST_F(CommandsTest, ANumberThatIsNoIntegerFails) {
  EXPECT_THROW(Do("1.5"), ScriptError);
}

}  // namespace
}  // namespace orvessa::script
