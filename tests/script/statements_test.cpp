#include "script/statements.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "script/evaluate.h"
#include "script/for_loop.h"
#include "script/runtime.h"
#include "script/script_error.h"
#include "test_host.h"

namespace orvessa::script {
namespace {

class StatementsTest : public ::testing::Test {
 protected:
  void Run(const std::string& text) { DoActions(runtime_, ScriptTarget{}, text, 0); }
  std::string ErrorOf(const std::string& text) {
    try {
      Run(text);
    } catch (const ScriptError& error) {
      return error.what();
    }
    return "";
  }
  double Num(const std::string& name) { return runtime_.values.GetNumberVar(name); }
  std::string Str(const std::string& name) { return runtime_.values.GetStringVar(name); }

  TestHost host_;
  Runtime runtime_{host_};
};

struct ForCase {
  const char* header;
  const char* seen;  // the loop variable at each pass
  double after;
};

class ForLoopTest : public StatementsTest, public ::testing::WithParamInterface<ForCase> {};

TEST_P(ForLoopTest, RunsItsPassesAndLeavesTheVariableBeyondTheEnd) {
  Run(std::string(GetParam().header) + "\r$seen = $seen + #i + \",\"\r1");
  EXPECT_EQ(Str("seen"), GetParam().seen);
  EXPECT_EQ(Num("i"), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Passes, ForLoopTest,
    ::testing::Values(ForCase{"2(#i=1,3)", "1,2,3,", 4}, ForCase{"2(#i=3,1)", "3,2,1,", 0},
                      ForCase{"2(#i=0,1)step0.25", "0,0.25,0.5,0.75,1,", 1.25},
                      ForCase{"2(#i=1,2)step0.4", "1,1.4,1.8,", 2.4}, ForCase{"2(#i=5,5)", "5,", 6},
                      ForCase{"2(#i=5,5)step-1", "5,", 4},
                      // The clamp keeps a step that jumps over the end from running past it.
                      ForCase{"2 ( #i = 1 , 2 ) step 2", "1,", 4},
                      // A step written against the direction follows the direction instead of
                      // looping for ever.
                      ForCase{"2(#i=3,1)step-1", "3,2,1,", 0},
                      ForCase{"2(#i=1,3)step-1", "1,2,3,", 4}));

TEST(ForLoopGuardTest, SameWrittenNumberAgreesWithTheWrittenTexts) {
  const std::pair<double, double> pairs[] = {{0.1 + 0.2, 0.3},
                                             {1, 1 + 1e-14},
                                             {1, 1 + 4e-16},
                                             {123456789012345.6, 123456789012345.7},
                                             {9.9999999999999995, 10},
                                             {0.0, -0.0},
                                             {1e-20, 0},
                                             {1e-20, 1.0000000000000001e-20},
                                             {-5, 5},
                                             {2.4000000000000004, 2.4}};
  for (const auto& [a, b] : pairs) {
    EXPECT_EQ(SameWrittenNumber(a, b), FormatNumber(a) == FormatNumber(b)) << a << " " << b;
  }
}

TEST(ForLoopGuardTest, RoundToTakesTiesToEven) {
  EXPECT_EQ(RoundTo(1.25, -1), 1.2);
  EXPECT_EQ(RoundTo(1.35, -1), 1.4);
  EXPECT_EQ(RoundTo(2.4000000000000004, -1), 2.4);
  EXPECT_EQ(RoundTo(250, 2), 200);
}

TEST_F(StatementsTest, NestedLoopsRunTheirBodiesAsScriptsOfTheirOwn) {
  Run("2(#i=1,2)\r2(#j=1,2)\r$seen = $seen + #i + #j + \",\"\r1\r1");
  EXPECT_EQ(Str("seen"), "11,12,21,22,");
}

TEST_F(StatementsTest, ForWithoutEndRunsTheLinesOnceAtTheStartValue) {
  Run("2(#i=7,9)\r#n = #n + #i");
  EXPECT_EQ(Num("n"), 7);
  EXPECT_EQ(Num("i"), 7);
}

TEST_F(StatementsTest, ZeroStepFailsAfterSettingTheVariable) {
  EXPECT_EQ(ErrorOf("#x=1\r2(#i=1,10)step0\r1"),
            "Line #2: Invalid For Loop, Step can not be zero.");
  EXPECT_EQ(Num("i"), 1);
}

struct BranchCase {
  const char* script;
  const char* result;
};

class BranchTest : public StatementsTest, public ::testing::WithParamInterface<BranchCase> {};

TEST_P(BranchTest, TakesTheRightLines) {
  Run(GetParam().script);
  EXPECT_EQ(Str("r"), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    IfElse, BranchTest,
    ::testing::Values(
        BranchCase{"0(1=1)\r$r=\"then\"\r3\r$r=\"else\"\r1", "then"},
        BranchCase{"0(1=2)\r$r=\"then\"\r3\r$r=\"else\"\r1", "else"},
        BranchCase{"0(1=2)\r$r=\"then\"\r1\r$r=$r+\"after\"", "after"},
        // Blocks inside a skipped branch keep their own End.
        BranchCase{"0(1=2)\r0(1=1)\r$r=\"inner\"\r1\r$r=\"skipped\"\r3\r$r=\"else\"\r1", "else"},
        BranchCase{"0(1=2)\r2(#i=1,2)\r1\r120(1=2)\r1\r$r=\"x\"\r3\r$r=\"else\"\r1", "else"},
        // An Else inside a nested block is not the skipped If's Else.
        BranchCase{"0(1=2)\r0(1=1)\r3\r$r=\"inner else\"\r1\r1\r$r=$r+\"end\"", "end"},
        // Of two Else lines at the If's depth the later one counts.
        BranchCase{"0(1=2)\r$r=\"a\"\r3\r$r=\"b\"\r3\r$r=$r+\"c\"\r1", "c"},
        // Without a closing line the skipped branch runs after all, and so does an Else's rest.
        BranchCase{"0(1=2)\r$r=\"ran\"", "ran"},
        BranchCase{"0(1=1)\r$r=\"a\"\r3\r$r=$r+\"b\"", "ab"},
        // An If clause keeps blanks inside quotes; a While line loses them.
        BranchCase{"$s=\"a b\"\r0($s = \"a b\")\r$r=\"if\"\r1", "if"},
        BranchCase{"$s=\"a b\"\r120($s = \"a b\")\r$r=\"while\"\r$s=\"\"\r1", ""},
        // "&" or "|" after the first clause joins all clauses; the joining stays for later
        // lines of the same run that do not set it.
        BranchCase{"0(1=1)(1=2)\r$r=\"or\"\r1", "or"},
        BranchCase{"0(1=1)&(1=2)\r1\r0(1=1)(1=2)\r$r=\"or\"\r1", ""},
        BranchCase{"0(1=2)|(1=1)&(1=2)\r$r=\"or\"\r1", "or"},
        BranchCase{"0()\r$r=\"no clause holds\"\r1", ""},
        BranchCase{"0\r$r=\"no clauses\"\r1", ""}));

struct ConditionCase {
  const char* setup;
  const char* condition;
  bool holds;
};

class ConditionTest : public StatementsTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(ConditionTest, JoinsClauses) {
  // The body makes every condition false, so that a While line ends too.
  Run(std::string(GetParam().setup) + "\r" + GetParam().condition + "\r$r=\"yes\"\r#a=0\r#b=0\r1");
  EXPECT_EQ(Str("r"), GetParam().holds ? "yes" : "");
}

INSTANTIATE_TEST_SUITE_P(AnyOrAll, ConditionTest,
                         ::testing::Values(ConditionCase{"#a=1", "0(#a=1)|(#b=2)", true},
                                           ConditionCase{"#b=2", "0(#a=1)|(#b=2)", true},
                                           ConditionCase{"#a=0", "0(#a=1)|(#b=2)", false},
                                           ConditionCase{"#a=1\r#b=2", "0(#a=1)&(#b=2)", true},
                                           ConditionCase{"#a=1", "0(#a=1)&(#b=2)", false},
                                           ConditionCase{"#a=10", "0(#a=1)&(#a=10)", false},
                                           ConditionCase{"#a=10", "0(#a=1)|(#a=10)", true},
                                           ConditionCase{"#a=10", "120(#a=1)|(#a=10)", true}));

struct ClauseCase {
  const char* clause;
  int result;
};

class ClauseTest : public StatementsTest, public ::testing::WithParamInterface<ClauseCase> {};

TEST_P(ClauseTest, ComparesNumbersOrElseTexts) {
  runtime_.values.SetStringVar("s", "a=b");
  EXPECT_EQ(TestClause(runtime_, Tifclause{{"", GetParam().clause}, false}, 1), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    Operators, ClauseTest,
    ::testing::Values(
        ClauseCase{"1<2", 1}, ClauseCase{"2<1", 0}, ClauseCase{"2>1", 1}, ClauseCase{"1=1.0", 1},
        ClauseCase{"1<>2", 1}, ClauseCase{"1<>1", 0}, ClauseCase{"1<=1", 1}, ClauseCase{"1=<1", 1},
        ClauseCase{"2>=3", 0}, ClauseCase{"2=>1", 1}, ClauseCase{"10>9", 1},  // numbers, not texts
        ClauseCase{"1==1", -1}, ClauseCase{"1<2<3", -1}, ClauseCase{"1", -1},
        ClauseCase{"\"b\">\"a\"", 1}, ClauseCase{"\"10\">\"9\"", 0}, ClauseCase{"\"abc\">\"b\"", 0},
        // Texts use byte order for every operator; bytes from 0x80 up sort after ASCII.
        ClauseCase{"\"a\"<\"b\"", 1}, ClauseCase{"\"a\"<=\"a\"", 1}, ClauseCase{"\"a\">=\"b\"", 0},
        ClauseCase{"\"\xE1\">\"z\"", 1},
        // Operators inside quotes do not count.
        ClauseCase{"$s=\"a=b\"", 1}, ClauseCase{"$s<>\"a=b\"", 0}));

TEST_F(StatementsTest, ConditionsWithoutClausesDoNotHold) {
  EXPECT_EQ(TestConditions(runtime_, Tifclause{{""}, true}), 0);
  EXPECT_EQ(TestConditions(runtime_, Tifclause{{"", "1=1", "1=2"}, true}), 0);
  EXPECT_EQ(TestConditions(runtime_, Tifclause{{"", "1=2", "1=1"}, false}), 1);
}

TEST_F(StatementsTest, WhileRepeatsItsBody) {
  Run("#i=0\r120(#i<5)\r#i=#i+1\r1\r#after=#i");
  EXPECT_EQ(Num("after"), 5);
}

TEST_F(StatementsTest, WhileWithoutEndTakesTheRestAsBodyAndEndsTheScript) {
  Run("#i=0\r120(#i<3)\r#i=#i+1");
  EXPECT_EQ(Num("i"), 3);
}

TEST_F(StatementsTest, LinesBreakAtCrLfCrOrLfAndLoseATrailingD8) {
  Run("#a=1\n#b=2\r\n#c=3\r#d=4\xD8\r2(#i=1,2)\r#n=#n+1\r1\xD8\r\n");
  EXPECT_EQ(Num("a") + Num("b") + Num("c") + Num("d"), 10);
  EXPECT_EQ(Num("n"), 2);
}

struct ErrorCase {
  const char* script;
  const char* message;
};

class ScriptErrorTest : public StatementsTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(ScriptErrorTest, CarriesTheLineNumberOfEveryLevel) {
  EXPECT_EQ(ErrorOf(GetParam().script), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ScriptErrorTest,
    ::testing::Values(ErrorCase{"#a=1\r#b=2\r#c=1/0", "Line #3: Parsing integer failed."},
                      ErrorCase{"#a=1\r#b=1\r#c=1\r2(#i=1,2)\r#x=1\r#y=1/0\r1",
                                "Line #4: Line #2: Parsing integer failed."},
                      ErrorCase{"120(1=1)\r2(#i=1,2)\r0(1=1)\r#y=1/0\r1\r1\r1",
                                "Line #1: Line #1: Line #2: Parsing integer failed."},
                      ErrorCase{"   ", "Line #1: '' is not a valid integer value"},
                      ErrorCase{"#a=1\rgo", "Line #2: 'go' is not a valid integer value"},
                      ErrorCase{"#a=1\r\r#b=2", ""}));

TEST_F(StatementsTest, ExitScriptEndsTheLoopAndTheScriptThatHoldsIt) {
  Run("2(#i=1,5)\r#n=#n+1\r0(#i=2)\r23\r1\r1\r#after=1");
  EXPECT_EQ(Num("n"), 2);
  EXPECT_EQ(Num("after"), 0);
  Run("#later=1");
  EXPECT_EQ(Num("later"), 1);
}

TEST_F(StatementsTest, ExitScriptOnTheLastLineDoesNotReachTheNextRun) {
  Run("#a=1\r23");
  Run("#b=1");
  EXPECT_EQ(Num("b"), 1);
}

TEST_F(StatementsTest, ScriptsRunOnSeveralThreadsAtOnce) {
  std::vector<std::thread> threads;
  for (int k = 0; k < 4; ++k) {
    threads.emplace_back([this, k] {
      const std::string n = "#n" + std::to_string(k);
      Run("2(#i" + std::to_string(k) + "=1,500)\r" + n + "=" + n + "+1\r$t=3(\"X\")\r1");
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int k = 0; k < 4; ++k) EXPECT_EQ(Num("n" + std::to_string(k)), 500);
}

// Parsed lines are kept per thread and keep their variables' slots: run with another store, a
// line must find its variables there, even in a store made where a gone one was.
TEST(StoreBindingTest, ALineFindsItsVariablesInTheStoreItRunsWith) {
  const std::string script =
      "#n = #n + 1\r$t = $t + \"x\"\r!b = #n\r2(#i=1,2)\r#m = #m + #i\r1\r0(#n=1)\r#first = "
      "1\r1";
  // A store ends with its runtime, which also ends its host's scripts.
  struct Player {
    TestHost host;
    Runtime runtime{host};
  };
  Player kept;
  for (int round = 1; round <= 3; ++round) {
    DoActions(kept.runtime, ScriptTarget{}, script, 0);
    const auto fresh = std::make_unique<Player>();
    DoActions(fresh->runtime, ScriptTarget{}, script, 0);
    Variables& values = fresh->runtime.values;
    EXPECT_EQ(values.GetNumberVar("n"), 1);
    EXPECT_EQ(values.GetStringVar("t"), "x");
    EXPECT_EQ(values.GetNumberVar("m"), 3);
    EXPECT_EQ(values.GetNumberVar("first"), 1);
    EXPECT_EQ(kept.runtime.values.GetNumberVar("n"), round);
    EXPECT_EQ(kept.runtime.values.GetStringVar("t"), std::string(round, 'x'));
    EXPECT_EQ(kept.runtime.values.GetNumberVar("m"), 3 * round);
    EXPECT_TRUE(kept.runtime.values.GetBoolVar("b"));
  }
}

struct IndexedNameCase {
  const char* script;
  const char* name;
  double value;
};

class IndexedNameTest : public StatementsTest,
                        public ::testing::WithParamInterface<IndexedNameCase> {};

// A name with an index stands for another variable whenever the index changes.
TEST_P(IndexedNameTest, IsLookedUpAtEveryUse) {
  Run(GetParam().script);
  EXPECT_EQ(Num(GetParam().name), GetParam().value) << GetParam().script;
}

INSTANTIATE_TEST_SUITE_P(
    Names, IndexedNameTest,
    ::testing::Values(IndexedNameCase{"2(#k=1,3)\r#a[#k] = #k * 10\r1", "a[2]", 20},
                      IndexedNameCase{"2(#k=1,3)\r#s = #s + #a[#k]\r#a[#k + 1] = #k\r1", "s", 3},
                      // The loop variable itself: the body moves it to another element.
                      IndexedNameCase{"#j = 1\r2(#a[#j]=1,3)\r#j = 2\r1", "a[1]", 1},
                      IndexedNameCase{"#j = 1\r2(#a[#j]=1,3)\r#j = 2\r1", "a[2]", 4}));

// A line's compiled expression reads its variables anew at every run and leaves values it
// cannot take to the rewriting.
TEST_F(StatementsTest, ALinesExpressionReadsItsVariablesAtEveryRun) {
  const struct {
    double n;
    double r;
  } cases[] = {{4, 9}, {-4, -7}, {0.5, 2}, {1e20, 2e20}, {4, 9}};
  for (const auto& c : cases) {
    runtime_.values.SetNumberVar("n", c.n);
    Run("#r = #n*2+1\r!p = #n*2+1\r0(#n*2+1=#r)\r#same = #same + 1\r1");
    EXPECT_EQ(Num("r"), c.r) << c.n;
    EXPECT_EQ(runtime_.values.GetBoolVar("p"), c.r > 0) << c.n;
  }
  EXPECT_EQ(Num("same"), std::size(cases));
}

// Each block is parsed once: a parse per enclosing level made every level double the work, and
// a hundred levels would never have finished.
TEST_F(StatementsTest, DeeplyNestedLoopsRunWithoutReparsingTheirBodies) {
  std::string script;
  for (int k = 0; k < 100; ++k) script += "2(#i" + std::to_string(k) + "=1,1)\r120(#w<1)\r";
  script += "#n=#n+1\r";
  for (int k = 0; k < 100; ++k) script += "#w=1\r1\r1\r";
  Run(script);
  EXPECT_EQ(Num("n"), 1);
}

// An Else at the top of a loop body has no End within the body's own text.
TEST_F(StatementsTest, BlockEndsAreLookedForWithinTheBodyOnly) {
  Run("2(#i=1,2)\r3\r#n=#n+1\r1\r#after=1");
  EXPECT_EQ(Num("n"), 2);
  EXPECT_EQ(Num("after"), 1);
  // Outside every block, an Else skips to the next End that closes nothing.
  Run("3\r#a=1\r0(1=1)\r#a=2\r1\r1\r#b=1");
  EXPECT_EQ(Num("a"), 0);
  EXPECT_EQ(Num("b"), 1);
}

TEST_F(StatementsTest, RunawayNestingFailsWithStackOverflowAndLeavesLaterScriptsWorking) {
  host_.user_functions[1] = UserFunction{0, "#depth=#depth+1\r121()", ""};
  const std::string error = ErrorOf("121()");
  EXPECT_EQ(error.substr(0, 18), "Line #1: Line #2: ");
  EXPECT_EQ(error.substr(error.size() - 16), ": Stack overflow");
  EXPECT_GT(Num("depth"), 100);
  EXPECT_LT(Num("depth"), 10000);

  std::string loops;
  for (int k = 0; k < 5000; ++k) loops += "120(1=1)\r";
  EXPECT_NE(ErrorOf(loops).find("Stack overflow"), std::string::npos);

  Run("2(#i=1,3)\r#after=#after+1\r1");
  EXPECT_EQ(Num("after"), 3);
}

TEST_F(StatementsTest, EmptyLoopsEndWhenTheApplicationIsTerminating) {
  std::thread quit([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    host_.SetTerminating(true);
  });
  Run("120(1=1)\r1\r#after=1");
  Run("120(1=1)");
  quit.join();
  EXPECT_EQ(Num("after"), 0);
}

TEST_F(StatementsTest, NothingRunsWhileTheApplicationIsTerminating) {
  host_.SetTerminating(true);
  Run("#a=1");
  EXPECT_EQ(Num("a"), 0);
}

}  // namespace
}  // namespace orvessa::script
