#include "script/text_assignment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "script/runtime.h"
#include "script/statements.h"
#include "test_host.h"

namespace orvessa::script {
namespace {

class TextAssignmentTest : public ::testing::Test {
 protected:
  void Run(const std::string& text) { DoActions(runtime_, ScriptTarget{}, text, 0); }
  std::string Str(const std::string& name) { return runtime_.values.GetStringVar(name); }

  TestHost host_;
  Runtime runtime_{host_};
};

struct AppendCase {
  const char* stored;  // put in the store as it is, as a command or the network would
  const char* setup;
  const char* line;
  const char* value;
};

class AppendTest : public TextAssignmentTest, public ::testing::WithParamInterface<AppendCase> {};

// Appending in place must give what evaluating the whole expression gives, escapes and folder
// macros included, which are resolved again each time a text is read.
TEST_P(AppendTest, GivesWhatTheWholeExpressionGives) {
  runtime_.values.SetStringVar("t", GetParam().stored);
  Run(GetParam().setup);
  Run(GetParam().line);
  EXPECT_EQ(Str("t"), GetParam().value) << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AppendTest,
    ::testing::Values(AppendCase{"ab", "", "$t = $t + \"c\"", "abc"},
                      AppendCase{"ab", "", "$ T = $t + \"c\" + \"d\"", "abcd"},
                      AppendCase{"ab", "", "$t = $t + $t", "abab"},
                      AppendCase{"n=", "#n = 2.5\r!f = 1", "$t = $t + #n + !f", "n=2.5True"},
                      AppendCase{"", "", "$t = $t + \"x\"", "x"},
                      // Escapes made by the join itself.
                      AppendCase{"a\\", "", "$t = $t + \"q\"", "a\""},
                      AppendCase{"a\\b", "", "$t = $t + \"r\"", "a\r\n"},
                      AppendCase{"x$!#", "", "$t = $t + \"~Q\"", "x\\q"},
                      // A stored text that reading changes.
                      AppendCase{"\\q", "", "$t = $t + \"x\"", "\"x"},
                      AppendCase{"[win]", "", "$t = $t + \"x\"", "C:\\windows\\x"},
                      // An appended part that is not finished after one reading: a doubled escape.
                      AppendCase{"", "$u = \"\\q\\q\\q\\q\"", "$t = $t + $u", "\""},
                      AppendCase{"", "", "$t = $t + \"[win]\"", "C:\\windows\\"},
                      // Not an append: another variable, an index, a function.
                      AppendCase{"ab", "$u = \"x\"", "$t = $u + \"c\"", "xc"},
                      AppendCase{"ab", "#i = 1\r$v[1] = \"y\"", "$t = $t + $v[#i]", "aby"},
                      AppendCase{"ab", "", "$t = $t + 4(\"c\")", "abC"}));

TEST_F(TextAssignmentTest, ATextWrittenByOtherMeansIsLookedAtAgain) {
  Run("$t = \"a\"\r$t = $t + \"b\"");
  EXPECT_EQ(Str("t"), "ab");
  runtime_.values.SetStringVar("t", "\\q");
  Run("$t = $t + \"c\"");
  EXPECT_EQ(Str("t"), "\"c");
  Run("$t = \"a\\\"\r$t = $t + \"q\"\r$t = $t + \"x\"");
  EXPECT_EQ(Str("t"), "a\"x");
}

TEST_F(TextAssignmentTest, AnIndexedTargetAppendsToTheElementItNames) {
  Run("#i = 1\r2(#k=1,3)\r$a[#i] = $a[#i] + \"x\"\r#i = #i + 1\r1");
  Run("#i = 2\r$a[#i] = $a[#i] + \"y\"");
  EXPECT_EQ(Str("a[1]"), "x");
  EXPECT_EQ(Str("a[2]"), "xy");
  EXPECT_EQ(Str("a[3]"), "x");
}

TEST_F(TextAssignmentTest, AppendsFromSeveralThreadsEachLandOnce) {
  constexpr int kThreads = 4;
  constexpr int kPasses = 500;
  std::vector<std::thread> threads;
  for (int k = 0; k < kThreads; ++k) {
    threads.emplace_back([this, k] {
      const std::string letter(1, static_cast<char>('a' + k));
      Run("2(#i" + letter + "=1," + std::to_string(kPasses) + ")\r$t = $t + \"" + letter +
          "\"\r$seen = $t\r1");
    });
  }
  for (std::thread& thread : threads) thread.join();
  const std::string text = Str("t");
  EXPECT_EQ(text.size(), static_cast<std::size_t>(kThreads * kPasses));
  for (int k = 0; k < kThreads; ++k) {
    EXPECT_EQ(std::count(text.begin(), text.end(), 'a' + k), kPasses);
  }
}

}  // namespace
}  // namespace orvessa::script
