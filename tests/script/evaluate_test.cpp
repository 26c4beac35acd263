/*
 * These tests cover the numeric side of the script language. FormatNumber, ReadNumber and
 * RoundToInteger set the text form of numbers. Expressions go through EvaluateExpression on a
 * Runtime backed by TestHost. The cases pin down an unusual model: one precedence level for "*",
 * "/" and "^"; signs glued to numbers; intermediate results written back into the text with 15
 * digits; and "@n%" markers replaced by values from the host. Every failure gives the same
 * message. A randomized test requires the compiled form to match the rewriting form bit for bit.
 */
#include "script/evaluate.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "script/compiled_expression.h"
#include "script/number_text.h"
#include "script/runtime.h"
#include "script/script_error.h"
#include "services/persian_calendar.h"
#include "test_host.h"

namespace orvessa::script {
namespace {

class EvaluateTest : public ::testing::Test {
 protected:
  // Each test evaluates through the same entry point with this fixture's runtime, so variables set
  // on runtime_.values are visible to the expression.
  double Eval(const std::string& text) { return EvaluateExpression(runtime_, text); }

  // The failure message, or "no error".
  std::string ErrorOf(const std::string& text) {
    // Only ScriptError is caught here. Any other exception escapes and fails the test outright.
    try {
      Eval(text);
    } catch (const ScriptError& error) {
      return error.what();
    }
    return "no error";
  }

  // host_ is declared before runtime_ so that it is built first; runtime_ is constructed from it
  // in its initializer.
  TestHost host_;
  Runtime runtime_{host_};
};

// A value is rounded to 15 significant digits before the form is chosen. For example,
// 999999999999999.9 rounds to 1000000000000000, which has 16 integer digits, so it is written as
// "1E15". By contrast, 123456789012345.6 stays fixed as "123456789012346". Negative zero is
// written as "0".
TEST(FormatNumberTest, WritesTheShortestFormWithFifteenDigits) {
  const struct {
    double value;
    const char* written;
  } cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {7, "7"},
      {-5, "-5"},
      {2.5, "2.5"},
      {-0.25, "-0.25"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {123.456, "123.456"},
      // Fixed up to 15 digits before the point; scientific beyond, the exponent without "+"
      // and without leading zeros.
      {999999999999999, "999999999999999"},
      {123456789012345.6, "123456789012346"},
      {999999999999999.9, "1E15"},
      {1e15, "1E15"},
      {1234567890123456, "1.23456789012346E15"},
      {1e20, "1E20"},
      {-2.5e100, "-2.5E100"},
      // Fixed down to 0.00001, below it scientific with a "-" in the exponent.
      {0.00001, "0.00001"},
      {0.000015, "0.000015"},
      {0.0000099999999999999999, "0.00001"},
      {0.0000099, "9.9E-6"},
      {1.5e-6, "1.5E-6"},
      {-1.5e-6, "-1.5E-6"},
      {1e-100, "1E-100"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value), c.written) << c.value;
}

// The accepted forms allow surrounding spaces but not a tab. An underflow such as "1e-400" reads
// as 0, while an overflow such as "1e400" is rejected.
TEST(ReadNumberTest, AcceptsOnlyThePlatformNumberForm) {
  const struct {
    const char* text;
    double value;
  } numbers[] = {
      {"5", 5},     {" 5 ", 5},    {"+5", 5},          {"-5", -5}, {"5.", 5},     {".5", 0.5},
      {"1e5", 1e5}, {"1E+5", 1e5}, {"1.5E-6", 1.5e-6}, {"007", 7}, {"1e-400", 0},
  };
  for (const auto& n : numbers) EXPECT_EQ(ReadNumber(n.text), n.value) << n.text;
  for (const char* text : {"", " ", "-", ".", "1E", "1.5E", "5e-", "e5", "- 5", "1 2", "1,5",
                           "0x10", "--5", "1e400", "INF", "5a", "\t5"}) {
    EXPECT_EQ(ReadNumber(text), std::nullopt) << text;
  }
}

// Values beyond the integer range and NaN throw ScriptError instead of returning a number.
TEST(RoundToIntegerTest, TiesGoToTheEvenNeighbour) {
  EXPECT_EQ(RoundToInteger(2.5), 2);
  EXPECT_EQ(RoundToInteger(3.5), 4);
  EXPECT_EQ(RoundToInteger(-2.5), -2);
  EXPECT_EQ(RoundToInteger(2.6), 3);
  EXPECT_THROW(RoundToInteger(1e19), ScriptError);
  EXPECT_THROW(RoundToInteger(NAN), ScriptError);
}

struct ExpressionCase {
  const char* text;
  double value;
};

// With this, gtest shows each parameter by its expression text rather than by its raw bytes.
void PrintTo(const ExpressionCase& c, std::ostream* out) {
  *out << c.text;
}

class ArithmeticTest : public EvaluateTest, public ::testing::WithParamInterface<ExpressionCase> {};

TEST_P(ArithmeticTest, Evaluates) {
  // "arr[2]" is a plain variable whose name contains the index; "#arr[#i]" finds it only after
  // "#i" becomes 2. "product" holds text that is inserted and evaluated, so "$product" gives 12.
  runtime_.values.SetNumberVar("a", -3);
  runtime_.values.SetNumberVar("five", 5);
  runtime_.values.SetNumberVar("ab", 7);
  runtime_.values.SetNumberVar("i", 2);
  runtime_.values.SetNumberVar("arr[2]", 40);
  runtime_.values.SetNumberVar("third", 1.0 / 3);
  runtime_.values.SetBoolVar("yes", true);
  runtime_.values.SetStringVar("s", " 12");
  runtime_.values.SetStringVar("product", "3*4");
  EXPECT_EQ(Eval(GetParam().text), GetParam().value) << GetParam().text;
}

// Worked example: in "2+3*4^2", the level of "*" and "^" comes first, left to right. 3*4 gives 12,
// then 12^2 gives 144, and the "+" step adds 2 for 146. Likewise "2^3^2" is 8^2.
INSTANTIATE_TEST_SUITE_P(
    OnePrecedenceLevel, ArithmeticTest,
    ::testing::Values(
        // "*", "/" and "^" share a level, taken by their first occurrence, above "+" and "-".
        ExpressionCase{"1+2*3", 7}, ExpressionCase{"2*3^2", 36}, ExpressionCase{"2^3^2", 64},
        ExpressionCase{"8/2/2", 2}, ExpressionCase{"7/2*2", 7}, ExpressionCase{"2+3*4^2", 146},
        ExpressionCase{"2*3+4*5", 26}, ExpressionCase{"10-2-3", 5}, ExpressionCase{"2-3-4", -5},
        ExpressionCase{"5-3+2", 4}, ExpressionCase{"(1+2)*3", 9}, ExpressionCase{"((2))", 2},
        ExpressionCase{"10/4", 2.5}, ExpressionCase{"2^0.5", std::sqrt(2.0)},
        ExpressionCase{"1e3+1", 1001}, ExpressionCase{"1E20*10", 1e21}));

// "-2^2" gives 4 because the sign belongs to the 2, making it (-2)^2. "6/-2+1" computes -3 first,
// then adds 1 for -2.
INSTANTIATE_TEST_SUITE_P(
    Signs, ArithmeticTest,
    ::testing::Values(
        // A sign after an operator belongs to the next number, a leading one to the first.
        ExpressionCase{"-5", -5}, ExpressionCase{"5*-2", -10}, ExpressionCase{"6/-2+1", -2},
        ExpressionCase{"-2^2", 4}, ExpressionCase{"2--3", 5}, ExpressionCase{"-3-2", -5},
        ExpressionCase{"-3*-2", 6}, ExpressionCase{"1-2*3", -5}, ExpressionCase{"2*-3*-4", 24},
        ExpressionCase{"-2*-3+1", 7}, ExpressionCase{"0-#a", 3}, ExpressionCase{"2*-1E-5", -2e-5},
        ExpressionCase{"2^-1", 0.5}));

// Plain "0.1+0.2" keeps the full double. Wrapped in parentheses, the result is written back as
// "0.3" and read again. "1/3*3" multiplies the 15-digit text of 1/3, not the exact quotient.
INSTANTIATE_TEST_SUITE_P(
    WrittenIntermediateResults, ArithmeticTest,
    ::testing::Values(
        // Only results written back into the text lose digits; the last one keeps them all.
        ExpressionCase{"1/3", 1.0 / 3}, ExpressionCase{"1/3*3", 0.333333333333333 * 3},
        ExpressionCase{"1/3+0", 0.333333333333333}, ExpressionCase{"0.1+0.2", 0.1 + 0.2},
        ExpressionCase{"(0.1+0.2)", 0.3}, ExpressionCase{"#third", 0.333333333333333}));

// Names are matched without case, and an unset name reads as 0. A bool reads as 1 or 0, and text
// variables are inserted as text. The quoted argument of "@1%" is not evaluated: it counts the
// five characters of "#__OK".
INSTANTIATE_TEST_SUITE_P(
    ReferencesAndConstants, ArithmeticTest,
    ::testing::Values(ExpressionCase{"#five+#ab", 12}, ExpressionCase{"#FIVE*#Five", 25},
                      ExpressionCase{"#unset", 0}, ExpressionCase{"(#five+0)*2", 10},
                      ExpressionCase{"#arr[#i]", 40}, ExpressionCase{"#arr[ #i ]+1", 41},
                      ExpressionCase{"!yes+!no", 1}, ExpressionCase{"$s+1", 13},
                      ExpressionCase{"$product", 12}, ExpressionCase{"#__yes", 6},
                      ExpressionCase{"#__OK+#__Cancel", 3},
                      ExpressionCase{"#__TRYAGAIN*#__continue", 110}, ExpressionCase{"2()+3", 5},
                      ExpressionCase{"@1%(\"#__OK\")", 5}));

// Every kind of failure produces one identical message, so these cases cannot tell causes apart.
// The comments on the lines below give the cause.
TEST_F(EvaluateTest, FailuresAllSayParsingIntegerFailed) {
  runtime_.values.SetNumberVar("a", -3);
  runtime_.values.SetNumberVar("tiny", 0.000001);
  // "#tiny" fails for the same reason as "1e-3+1": 0.000001 is below 0.00001, so it is written as
  // "1E-6", which holds a "-".
  const char* failures[] = {
      "-#a",  // "--3" folds to "+3", whose left side is empty
      "--5",
      "-+5",
      "+5",
      "1/0",
      "0^-1",
      "10^400",
      "(-8)^(1/3)",
      "1E400",
      "(#a)*2",  // the reference takes the ")" into its name
      "#tiny",
      "#tiny+1",
      "1e-3+1",  // "1E-6" is cut at its "-"
      "2**3",
      "5-",
      "(1",
      "1)",
      "(())",
      "",
      "abc",
      "1,5",
      "@32%",
      "@75%(1)",
      "@43%(10)+1",      // the call runs to the end of the text
      "@42%(@57%(#a))",  // the call of "@42%" ends at the first ")"
      "@48%(\"\")",
      "@52%(0)",
      "@53%(2)",
      "@58%(-1)",
      "@70%(7,0)",
      "@0%(\"b\",\"abc\")",
      "@49%(180)",  // sin 180 degrees is written as 1.22460635382238E-16
  };
  for (const char* text : failures) EXPECT_EQ(ErrorOf(text), "Parsing integer failed.") << text;
}

// Reading the name creates a number variable with the value 0, and no bool variable of that name.
TEST_F(EvaluateTest, ReadingAReferenceCreatesTheVariable) {
  EXPECT_EQ(Eval("#fresh+1"), 1);
  EXPECT_EQ(runtime_.values.Numbers().count("fresh"), 1u);
  EXPECT_EQ(runtime_.values.Bools().count("fresh"), 0u);
}

// Worked examples: "@0%" searches from position 2 and finds "b" in "abcb" at position 4. "@42%"
// rounds ties to the even neighbour. "@70%" keeps the sign of its first argument, so 7 and 3 give
// 1 and -7 and 3 give -1.
TEST_F(EvaluateTest, ComputedMarkers) {
  runtime_.values.SetNumberVar("a", -3);
  const ExpressionCase cases[] = {
      {"@0%(\"b\",\"abcb\",2)", 4},
      {"@0%(\"a,b\",\"xa,by\",1)", 2},  // commas inside quotes separate nothing
      {"@1%(\"hello\")", 5},
      {"@1%(\"a,b\")", 3},
      {"@37%(\"a\",\"banana\")", 3},
      {"@77%(\"a;b;c\",\";\")", 3},
      {"@78%(\"a;b;c\",\";\",\"c\")", 3},
      {"@39%(\"101\")", 5},
      {"@40%(\"17\")", 15},
      {"@41%(\"ff\")", 255},
      {"@42%(2.5)", 2},
      {"@42%(3.5)", 4},
      {"@42%(-2.5)", -2},
      {"@44%(\"2*3\")", 6},
      {"@48%(\"A\")", 65},
      {"@49%(90)", 1},
      {"@50%(0)", 1},
      {"@51%(45)", 1},
      {"@53%(1)", 0},
      {"@53%(0)", 90},
      {"@54%(1)", 90},
      {"@55%(1)", 45},
      {"@56%(0)", 90},
      {"@56%(1)", 45},
      {"@57%(-3)", 3},
      {"@57%(@42%(#a))", 3},  // "@42%" is processed before "@57%"
      {"@58%(16)", 4},
      {"@70%(7,3)", 1},
      {"@70%(-7,3)", -1},
      {"2*@70%(7,3)", 2},
  };
  for (const auto& c : cases) EXPECT_EQ(Eval(c.text), c.value) << c.text;
}

TEST_F(EvaluateTest, RandomValuesStayInTheirRange) {
  // Over 200 draws, "@43%(10)" must stay an integer from 0 to 9, shown here with 1 added. The
  // two-argument form "@43%(5,8)" must stay from 5 up to 7.
  for (int i = 0; i < 200; ++i) {
    const double one = Eval("1+@43%(10)");
    EXPECT_TRUE(one >= 1 && one <= 10 && one == std::trunc(one)) << one;
    const double two = Eval("@43%(5,8)");
    EXPECT_TRUE(two >= 5 && two < 8 && two == std::trunc(two)) << two;
  }
}

TEST_F(EvaluateTest, MarkersAskTheHost) {
  host_.mouse = {30, 50};
  host_.key_states[1] = -127;  // left button down
  host_.key_states[65] = 1;    // toggled, not down
  host_.clipboard = "1+1";
  host_.objects["btn"] = {
      .visible = false, .volume = 7000, .state = 2, .items = {}, .selected = {}};
  host_.objects["lst"] = {.items = {"a", "b", "c"}, .selected = {2, 3}};
  // The registry key and the settings file must be open before their markers are evaluated. The
  // settings path is given both as a host path and as the script's drive form.
  ASSERT_TRUE(runtime_.registry.OpenKey("Software\\Test", true));
  runtime_.registry.WriteInteger("Count", 12);
  runtime_.registry.WriteFloat("Ratio", 0.25);
  host_.WriteOnD("s.ini", "[s]\r\nk=2.5\r\n");
  runtime_.settings.Open(host_.paths().ToHost("D:\\s.ini"), "D:\\s.ini");
  const ExpressionCase cases[] = {
      {"@8%", 30},
      {"@9%", 50},
      {"@2%", 1},
      {"@3%", 0},
      {"@5%(65)", 1},
      {"@10%*@11%", 1024 * 768},
      {"@12%-@13%", 1024 - 728},
      {"@14%", 1},
      {"@14%()", 1},
      {"@16%*3", 1 + 1 * 3},  // the clipboard's text is inserted unchanged
      {"@64%", 20},
      {"@65%", 30},
      {"@66%+@67%", 30},
      {"@6%(\"\")", 1024},
      {"@7%(\"main\")", 728},
      {"@45%(\"btn\")", 0},
      {"@46%(\"btn\")", 7000},
      {"@47%(\"btn\")", 2},
      {"@72%(\"lst\")", 3},
      {"@73%(\"lst\")", 2},
      {"@74%(\"lst\",3)", 1},
      {"@74%(\"lst\",1)", 0},
      {"@60%(\"Count\")", 1},
      {"@62%(\"Count\")", 12},
      {"@63%(\"Ratio\")", 0.25},
      {"@59%(\"Nowhere\")", 0},
      {"@68%(\"s\",\"k\")", 2.5},
      {"@68%(\"s\",\"other\")", -1},
      {"@69%(\"s\",\"k\")", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(Eval(c.text), c.value) << c.text;
  // An unknown object, an unknown page, a missing registry value or a missing list index gives the
  // usual failure instead of a default value.
  for (const char* missing :
       {"@45%(\"ghost\")", "@6%(\"nowhere\")", "@62%(\"Absent\")", "@74%(\"lst\")"}) {
    EXPECT_EQ(ErrorOf(missing), "Parsing integer failed.") << missing;
  }
}

TEST_F(EvaluateTest, CallsAreReplacedExactlyInAnyCaseOrOnlyTheFirst) {
  host_.objects["a"] = {};
  const struct {
    const char* text;
    int queries;
  } cases[] = {
      {"@45%(\"a\")+@45%(\"A\")", 1},  // any case: one value for both
      {"@46%(\"a\")+@46%(\"a\")", 1},
      {"@72%(\"a\")+@72%(\"a\")", 2},  // first: each call on its own
  };
  for (const auto& c : cases) {
    // The counter is reset for each case, so it counts only that expression's host queries.
    host_.object_queries = 0;
    Eval(c.text);
    EXPECT_EQ(host_.object_queries, c.queries) << c.text;
  }
}

TEST_F(EvaluateTest, FileAndDriveMarkers) {
  // The line count treats "\r\n", "\n" and a lone "\r" each as one break, giving 4 lines. The size
  // is 5+4+6+5 = 20 bytes.
  host_.WriteOnD("lines.txt", "one\r\ntwo\nthree\rfour\n");
  host_.WriteOnD("Sub/Empty.txt", "");
  const ExpressionCase cases[] = {
      {"@15%(\"D:\\lines.txt\")", 1},
      {"@15%(\"d:\\LINES.TXT\")", 1},
      {"@15%(\"D:\\none.txt\")", 0},
      {"@15%(\"D:\\Sub\")", 0},
      {"@36%(\"D:\\sub\")", 1},
      {"@36%(\"D:\\lines.txt\")", 0},
      {"@17%(\"D:\\lines.txt\")", 4},
      {"@17%(\"D:\\Sub\\Empty.txt\")", 0},
      {"@18%(\"D:\\lines.txt\")", 20},
      {"@18%(\"D:\\none.txt\")", 4294967295.0},
      {"@21%(\"1\")", 0},
      {"@21%(\"Q:\")", -1},
      {"@38%(\"D\")", 1},
      {"@38%(\"Q\")", 0},
      {"@20%(\"REMOVABLE\")", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(Eval(c.text), c.value) << c.text;
  const auto& drives = host_.paths().Drives().Drives();
  EXPECT_EQ(Eval("@19%"), static_cast<double>(drives.size()));
  // A kind name in lower case is no kind, and code 0 counts the letters not in use.
  EXPECT_EQ(Eval("@20%(\"fixed\")"), Eval("@20%(\"UNKNOWN\")"));
  // The six kind names together count all 26 drive letters, because code 0 also counts the letters
  // not in use.
  double all_kinds = 0;
  for (const char* kind : {"UNKNOWN", "FIXED", "CDROM", "NETWORK", "RAM", "REMOVABLE"}) {
    all_kinds += Eval("@20%(\"" + std::string(kind) + "\")");
  }
  EXPECT_EQ(all_kinds, 26);
  EXPECT_GT(Eval("@21%(\"D\")"), 0);
  EXPECT_EQ(ErrorOf("@17%(\"D:\\none.txt\")"), "Parsing integer failed.");
}

TEST_F(EvaluateTest, CalendarMarkers) {
  const services::PersianDate persian = services::ToShamsi(services::TodayLocal());
  // These compare against the local date read separately, so the year, month and day must match
  // the script's markers.
  EXPECT_EQ(Eval("@29%"), persian.year);
  EXPECT_EQ(Eval("@30%*100+@31%"), persian.month * 100 + persian.day);
  EXPECT_EQ(Eval("@26%"), services::TodayLocal().year);
  EXPECT_GT(Eval("@34%"), 0);
}

TEST_F(EvaluateTest, HeadlessHostHasNoObjects) {
  HeadlessHost headless(host_.paths(), "Start", {"D:\\show.exe", "x"});
  Runtime runtime(headless);
  // The page name is matched without case. Worked example: a result of exactly 1024*10000 requires
  // "@8%" and "@2%" to give 0 on this headless host.
  EXPECT_EQ(EvaluateExpression(runtime, "@6%(\"start\")*10000+@8%+@2%"), 1024 * 10000);
  EXPECT_EQ(EvaluateExpression(runtime, "@13%"), 728);
  EXPECT_THROW(EvaluateExpression(runtime, "@45%(\"x\")"), ScriptError);
  EXPECT_THROW(headless.ListItemText("x", 1), ScriptError);
  EXPECT_EQ(headless.PageName(1), "Start");
  EXPECT_EQ(headless.CommandLine().size(), 2u);
  EXPECT_FALSE(headless.Terminating());
  headless.SetTerminating(true);
  EXPECT_TRUE(headless.Terminating());
}

// The compiled form must give exactly what the rewriting gives, or leave the text to it.
TEST_F(EvaluateTest, CompiledFormAgreesWithRewriting) {
  // The values are written as text and read back through ReadNumber, so each variable holds
  // exactly what that text parses to.
  const char* values_of[] = {"0",
                             "1",
                             "2",
                             "-3",
                             "0.1",
                             "2.5",
                             "1E-7",
                             "1E20",
                             "123456789012345678",
                             "0.333333333333333",
                             "-0.5",
                             "1E15"};
  // The list includes malformed pieces such as "1E", names in another case, and stray spaces.
  // These make sure the compiler either matches the rewriting's handling or refuses the text.
  const char* pieces[] = {"0",    "1",       "2",      "3",  "10",  "0.5", "2.5", "1E3",
                          "1e20", "0.00001", "7",      "1E", "#a",  "#b",  "#c",  "#A",
                          "!f",   "#__OK",   "#a[#b]", " 2", " #b", "#c "};
  const char* joints[] = {"+",  "-",  "*",  "/", "^", "--", "*-",
                          "+-", "/-", "^-", "(", ")", "()", " "};
  // A fixed seed makes every run build the same 20000 texts, so a failing text can be reproduced.
  std::mt19937 random(20240305);
  const auto pick = [&random](const auto& list) {
    return list[std::uniform_int_distribution<std::size_t>(0, std::size(list) - 1)(random)];
  };
  int compiled_runs = 0;
  for (int round = 0; round < 20000; ++round) {
    // Variables are reassigned each round, so one text shape meets negative, tiny and huge values
    // across rounds.
    for (const char* name : {"a", "b", "c", "a[0]", "a[1]", "a[2]", "a[-3]"}) {
      runtime_.values.SetNumberVar(name, *ReadNumber(pick(values_of)));
    }
    runtime_.values.SetBoolVar("f", round % 2 == 0);
    // A leading "-", a leading joint and an outer "(...)*piece" are each added on their own round
    // pattern. This mixes the three shapes into the run.
    std::string text = round % 5 == 0 ? "-" : "";
    const int parts = std::uniform_int_distribution<int>(1, 6)(random);
    for (int i = 0; i < parts; ++i) {
      if (i > 0 || round % 7 == 0) text += pick(joints);
      text += pick(pieces);
    }
    if (round % 3 == 0) text = "(" + text + ")*" + pick(pieces);

    std::optional<double> expected;
    // A rewriting failure leaves `expected` empty instead of ending the test.
    try {
      expected = EvaluateByRewriting(runtime_, text);
    } catch (const ScriptError&) {
    }
    const auto compiled = CompiledExpression::Compile(text);
    // Texts the compiler refuses are skipped, as is a run that returns no value and so leaves the
    // text to the rewriting.
    if (!compiled) continue;
    std::optional<double> fast;
    try {
      fast = compiled->Run(runtime_);
      if (!fast) continue;
    } catch (const ScriptError&) {
      // A compiled failure is acceptable only if the rewriting failed too.
      EXPECT_FALSE(expected) << text;
      continue;
    }
    ++compiled_runs;
    ASSERT_TRUE(expected) << text;
    // Bits are compared, so even 0 against -0.0 or differing NaNs count as disagreement.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*fast), std::bit_cast<std::uint64_t>(*expected))
        << text << ": " << *fast << " against " << *expected;
  }
  // This guards against the compiler refusing so much that the comparison checks almost nothing.
  EXPECT_GT(compiled_runs, 4000);
}

TEST_F(EvaluateTest, CompiledFormKeepsReadingVariables) {
  // The unset "n" reads as 0 here, giving 1. The next evaluations must pick up the new values
  // rather than any value kept from this run.
  EXPECT_EQ(Eval("#n*2+1"), 1);
  runtime_.values.SetNumberVar("n", 4);
  EXPECT_EQ(Eval("#n*2+1"), 9);
  runtime_.values.SetNumberVar("n", -4);  // a sign in the text changes how it is cut
  EXPECT_EQ(Eval("#n*2+1"), -7);
  // "-#n" becomes "--4" in the text, which fails like the literal "--5".
  EXPECT_EQ(ErrorOf("-#n"), "Parsing integer failed.");
}

TEST_F(EvaluateTest, SelfReferringTextFails) {
  runtime_.values.SetStringVar("loop", "$loop");
  runtime_.values.SetStringVar("deep", "@44%($deep)");
  // A text that inserts itself, directly or through "@44%", ends in the usual failure instead of a
  // value.
  EXPECT_EQ(ErrorOf("$loop"), "Parsing integer failed.");
  EXPECT_EQ(ErrorOf("@44%($deep)"), "Parsing integer failed.");
}

}  // namespace
}  // namespace orvessa::script
