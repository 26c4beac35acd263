/*
 * Tests CallBuiltinFunction, which turns an expression text into a result text: quoted literals,
 * variables, joins with "+", numbered functions, folder macros, file and tag readers, and clock
 * texts. Most cases are table rows for one parameterised test that first runs a setup script with
 * DoActions in the same runtime and then compares the evaluated text. Functions backed by the host
 * are checked against TestHost fields the test fills in. Errors are compared by their message
 * text, and FolderMacroTest builds its host with a memory stick, which the macro rows depend on.
 */
#include "script/functions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <string>

#include "container/appended_block.h"
#include "script/clock_texts.h"
#include "script/runtime.h"
#include "script/script_error.h"
#include "script/statements.h"
#include "test_host.h"
#include "text/persian_names.h"

namespace orvessa::script {
namespace {

class FunctionsTest : public ::testing::Test {
 protected:
  // Only FolderMacroTest passes true, so every other test runs without a stick.
  explicit FunctionsTest(bool with_memory_stick = false) : host_(with_memory_stick) {}

  std::string Call(const std::string& text) { return CallBuiltinFunction(runtime_, text); }
  // Returns the message of any std::exception, or "no error" when the call returns, so a test
  // compares one text either way.
  std::string ErrorOf(const std::string& text) {
    try {
      Call(text);
    } catch (const std::exception& error) {
      return error.what();
    }
    return "no error";
  }

  TestHost host_;
  Runtime runtime_{host_};
};

struct TextCase {
  const char* setup;  // a script run first
  const char* expression;
  const char* value;
};

class TextExpressionTest : public FunctionsTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TextExpressionTest, Evaluates) {
  // Variables the setup sets are visible to the expression because both use runtime_.
  DoActions(runtime_, ScriptTarget{}, GetParam().setup, 0);
  EXPECT_EQ(Call(GetParam().expression), GetParam().value) << GetParam().expression;
}

// Rows check that quotes are taken off, that $ names ignore case and blanks ("$Na me" is found as
// "$ na ME"), that an unset boolean reads False, and that the q and br escapes become a quote and
// CR LF.
INSTANTIATE_TEST_SUITE_P(
    LiteralsVariablesAndJoins, TextExpressionTest,
    ::testing::Values(
        TextCase{"$name=\"Ali\"", "\"Hello \"+$name+\"!\"", "Hello Ali!"},
        TextCase{"", "\"1+1\"", "1+1"}, TextCase{"", "  \"a\"", "a"},
        TextCase{"$a=\"X\"\r$b=\"Y\"", "3($a + $b)", "xy"}, TextCase{"#n=2.5", "#n", "2.5"},
        TextCase{"", "!f", "False"}, TextCase{"!f=1", "!f", "True"},
        TextCase{"$Na me=\"v\"", "$ na ME", "v"},
        // Blanks outside quotes around "+" are not part of a literal.
        TextCase{"", "\"a\" + \"b\"", "ab"}, TextCase{"", "\"a\"  ", "a"},
        TextCase{"", "\" a \" + \" b \"", " a  b "},
        // Escapes are resolved at every level, so a doubled escape survives one level only.
        TextCase{"", "\"a\\qb\\q\"", "a\"b\""}, TextCase{"", "\"a\\q\\qb\"", "a\\qb"},
        TextCase{"", "\"x\" + \"a\\q\\qb\"", "xa\"b"}, TextCase{"", "\"1\\br2\"", "1\r\n2"},
        TextCase{"$v=\"say \\qhi\\q\"", "$v", "say \"hi\""}));

// Worked rows: 0("abcdef", 2, 3) takes three characters from the second, giving bcd; a start past
// the end gives the empty text, and a count past the end is cut short. In 1(...) the first flag
// replaces every match and the second ignores case, so with only the first set just the lower-case
// x changes. Matches do not overlap: "aaa" gives "ba". 2(321) gives the same A as 65, 3 lowers
// only ASCII letters, and 19(-1) shows all 64 bits.
INSTANTIATE_TEST_SUITE_P(
    NumberedFunctions, TextExpressionTest,
    ::testing::Values(
        TextCase{"", "0(\"abcdef\", 2, 3)", "bcd"}, TextCase{"", "0(\"abc\", 3, 5)", "c"},
        TextCase{"", "0(\"abc\", 4, 1)", ""},
        TextCase{"", "1(\"aXbx\", \"x\", \"-\", 1, 1)", "a-b-"},
        TextCase{"", "1(\"aXbx\", \"x\", \"-\", 0, 1)", "a-bx"},
        TextCase{"", "1(\"aXbx\", \"x\", \"-\", 1, 0)", "aXb-"},
        TextCase{"", "1(\"aaa\", \"aa\", \"b\", 1, 0)", "ba"}, TextCase{"", "2(65)", "A"},
        TextCase{"", "2(321)", "A"}, TextCase{"", "3(\"AbC\xC8\")", "abc\xC8"},
        TextCase{"", "4(\"abc\")", "ABC"}, TextCase{"", "5(\"C:\\x\\y\")", "C:"},
        TextCase{"", "5(\"\\\\srv\\share\\x\")", "\\\\srv\\share"}, TextCase{"", "5(\"x\\y\")", ""},
        TextCase{"", "6(\"C:\\a\\c\\f.txt\")", "a\\c"}, TextCase{"", "7(\"C:\\x\\f.tar.gz\")", "f"},
        TextCase{"", "8(\"C:\\x\\f.tar.gz\")", ".tar.gz"}, TextCase{"", "18(\"abc\")", "cba"},
        TextCase{"", "19(255)", "FF"}, TextCase{"", "19(-1)", "FFFFFFFFFFFFFFFF"},
        TextCase{"", "20(5)", "101"}, TextCase{"", "21(-8)", "-10"},
        TextCase{"", "22(\"17\")", "1111"}, TextCase{"", "23(\"1000\")", "10"},
        TextCase{"", "24(\"11111111\")", "FF"}, TextCase{"", "25(\"777\")", "1FF"},
        TextCase{"", "26(\"F\")", "1111"}, TextCase{"", "27(\"1F\")", "37"},
        TextCase{"", "35(\"abc\")", "900150983cd24fb0d6963f7d28e17f72"},
        TextCase{"", "46(\"a;b;c\", \";\", 2)", "b"},
        // Codes are compared as exact texts; unknown codes, 30, 36 and texts without "("
        // give the empty text.
        TextCase{"", "05(\"C:\\x\")", ""}, TextCase{"", "99(1)", ""}, TextCase{"", "30()", ""},
        TextCase{"", "36(\"x\")", ""}, TextCase{"", "abc", ""}, TextCase{"", "", ""},
        // Arguments end at the first ")" outside quotes: calls are combined with "+".
        TextCase{"", "4(\"a\") + 3(\"B\")", "Ab"}, TextCase{"", "4(\"(x)\")", "(X)"}));

// 1/0 fails in the number evaluator, and its message passes through unchanged, whether it is a
// direct argument or sits inside a join.
TEST_F(FunctionsTest, FailingNumberArgumentsRaiseTheEvaluatorsError) {
  EXPECT_EQ(ErrorOf("0(\"abc\", 1/0, 1)"), "Parsing integer failed.");
  EXPECT_EQ(ErrorOf("\"a\" + 2(1/0)"), "Parsing integer failed.");
}

TEST_F(FunctionsTest, HostFunctionsAskTheHost) {
  host_.command_line.push_back("-x");
  host_.clipboard = "clip";
  host_.pages = {"Main", "Second"};
  host_.current_page = 2;
  host_.objects["lst"] = {.items = {"one", "two", "three"}, .selected = {1, 3}};
  // 29 reads back the value written under this key; the ASSERT stops the test if the key cannot be
  // opened.
  ASSERT_TRUE(runtime_.registry.OpenKey("Software\\Test", true));
  runtime_.registry.WriteString("v", "reg:v");
  // Index 0 is the player's own path on the test host, later indices are the command-line
  // arguments, and an index past them gives the empty text.
  EXPECT_EQ(Call("9(0)"), "D:\\show\\player.exe");
  EXPECT_EQ(Call("9(1)"), "-x");
  EXPECT_EQ(Call("9(2)"), "");
  EXPECT_EQ(Call("10()"), "clip");
  EXPECT_EQ(Call("29(\"v\")"), "reg:v");
  EXPECT_EQ(Call("33(\"lst\", 2)"), "two");
  // The selected positions are listed one-based, each followed by a comma, matching the selected
  // set {1, 3}.
  EXPECT_EQ(Call("34(\"lst\")"), "1,3,");
  // With current_page 2 the page on show is "Second"; 38 takes a one-based page number, and 3 is
  // past both pages.
  EXPECT_EQ(Call("37()"), "Second");
  EXPECT_EQ(Call("38(1)"), "Main");
  EXPECT_EQ(Call("38(3)"), "");
  // An object the host does not know raises this error rather than giving the empty text.
  EXPECT_EQ(ErrorOf("32(\"movie\", \"x\")"), "Object \"movie\" not found");
}

class FolderMacroTest : public FunctionsTest, public ::testing::WithParamInterface<TextCase> {
 protected:
  FolderMacroTest() : FunctionsTest(/*with_memory_stick=*/true) {}
};

TEST_P(FolderMacroTest, ExpandWhenTheResultBeginsWithABracket) {
  DoActions(runtime_, ScriptTarget{}, GetParam().setup, 0);
  EXPECT_EQ(Call(GetParam().expression), GetParam().value) << GetParam().expression;
}

// A macro expands only at the start of the result, in any case, and only once: "x[src]" and the
// second [src] stay as written. [usb1] is the stick mapped to E:, while [usb2] and [usb10] find no
// stick and vanish. Expansion happens after joining, so [win] held in a variable still expands.
INSTANTIATE_TEST_SUITE_P(
    Macros, FolderMacroTest,
    ::testing::Values(TextCase{"", "\"[SRC]data.txt\"", "D:\\show\\data.txt"},
                      TextCase{"", "\"x[src]\"", "x[src]"},
                      TextCase{"", "\"[srcdrive]a\"", "D:\\a"},
                      TextCase{"", "\"[win]\"", "C:\\windows\\"},
                      TextCase{"", "\"[sys]\"", "C:\\windows\\System32\\"},
                      TextCase{"", "\"[temp]f\"", "C:\\windows\\Temp\\f"},
                      TextCase{"", "\"[src][src]\"", "D:\\show\\[src]"},
                      TextCase{"", "\"[usb1]f.txt\"", "E:\\f.txt"},
                      TextCase{"", "\"[usb2]f.txt\"", "f.txt"}, TextCase{"", "\"[usb10]f\"", "f"},
                      TextCase{"", "\"[win]\" + \"a\"", "C:\\windows\\a"},
                      TextCase{"$p=\"[win]\"", "$p + \"a\"", "C:\\windows\\a"}));

// The default fixture has no stick, so the macro is dropped and only the rest remains.
TEST_F(FunctionsTest, MemoryStickMacroVanishesWithoutAStick) {
  EXPECT_EQ(Call("\"[usb1]f.txt\""), "f.txt");
}

TEST_F(FunctionsTest, FileFunctionsReadThroughTheDriveMapping) {
  host_.WriteOnD("Texts/t.txt", "one\r\ntwo\nthree\n");
  // Case is ignored in folder and file names; bare LF endings come back as CR LF, and the final
  // line ending is dropped.
  EXPECT_EQ(Call("11(\"D:\\texts\\T.TXT\")"), "one\r\ntwo\r\nthree");
  EXPECT_EQ(Call("45(\"D:\\Texts\\t.txt\", 2)"), "two");
  // Asking for a fourth line of a three-line file fails with a list index error.
  EXPECT_EQ(ErrorOf("45(\"D:\\Texts\\t.txt\", 4)"), "List index out of bounds (3)");
  // The position is zero-based: byte 1 of "one" is n.
  EXPECT_EQ(Call("28(\"D:\\Texts\\t.txt\", 1)"), "n");
  // A position past the end gives a single NUL character rather than an error.
  EXPECT_EQ(Call("28(\"D:\\Texts\\t.txt\", 100)"), std::string(1, '\0'));
  EXPECT_EQ(ErrorOf("11(\"D:\\none.txt\")").rfind("Cannot open file \"D:\\none.txt\".", 0), 0u);
}

TEST_F(FunctionsTest, ExeAttachedTextIsTheBlockWithoutItsSwitch) {
  host_.WriteOnD("player.exe", "MZ");
  host_.WriteOnD("plain.exe", "MZ");
  // The block's leading 1 is not part of the returned text, and a CR LF is added after the last
  // line.
  ASSERT_TRUE(container::AppendBlock(host_.Paths().ToHost("D:\\player.exe"), "1hello\r\nworld"));
  EXPECT_EQ(Call("31(\"D:\\player.exe\")"), "hello\r\nworld\r\n");
  // plain.exe has no appended block, so reading one fails.
  EXPECT_EQ(ErrorOf("31(\"D:\\plain.exe\")"), "Failed to read data from executable file.");
}

TEST_F(FunctionsTest, Mp3FunctionsReadTheTrailerTag) {
  std::string tag = "TAG";
  tag += std::string("Title") + std::string(25, '\0');
  tag += std::string("Artist") + std::string(24, '\0');
  // Builds the 128-byte ID3v1 trailer: TAG, 30-byte title, artist and album fields padded with
  // NULs, a 4-byte year, a 30-byte comment and a genre byte.
  tag += std::string(30, '\0') + "1999" + std::string(30, '\0') + '\xFF';
  // Ten filler bytes come first, so the tag is found at the end of the file, not at its start.
  host_.WriteOnD("song.mp3", std::string(10, 'x') + tag);
  // Trailing NULs are cut from each field, so the three texts join without padding.
  EXPECT_EQ(Call("39(\"D:\\song.mp3\") + 40(\"D:\\song.mp3\") + 42(\"D:\\song.mp3\")"),
            "TitleArtist1999");
}

TEST(ClockTextsTest, WriteTheClockAsScriptsShowIt) {
  const LocalTime early{2024, 3, 5, 0, 5, 9};
  // Hour 0 is written as 12 AM in the 12-hour form and as 00 in the 24-hour form; minutes and
  // seconds keep two digits.
  EXPECT_EQ(Time12Text(early, "."), "12.05.09 AM");
  EXPECT_EQ(Time24Text(early, ":"), "00:05:09");
  EXPECT_EQ(Time12Text(LocalTime{2024, 3, 5, 12, 0, 0}, ":"), "12:00:00 PM");
  // An empty separator joins the fields directly, while AM or PM keeps its blank.
  EXPECT_EQ(Time12Text(LocalTime{2024, 3, 5, 23, 59, 1}, ""), "115901 PM");
  // Month and day are written without leading zeros.
  EXPECT_EQ(DateText(2024, 3, 5, "/"), "2024/3/5");
}

TEST_F(FunctionsTest, ClockFunctionsUseTheirDefaultSeparatorOnlyWhenNoneIsWritten) {
  EXPECT_TRUE(std::regex_match(Call("13()"), std::regex(R"(\d\d:\d\d:\d\d)")));
  // An empty separator that is written out is used, so this call gives six digits, while 13() uses
  // the colon.
  EXPECT_TRUE(std::regex_match(Call("13(\"\")"), std::regex(R"(\d{6})")));
  EXPECT_TRUE(std::regex_match(Call("12()"), std::regex(R"(\d\d:\d\d:\d\d (AM|PM))")));
  EXPECT_TRUE(std::regex_match(Call("14()"), std::regex(R"(\d{4}/\d{1,2}/\d{1,2})")));
  EXPECT_TRUE(std::regex_match(Call("15(\"-\")"), std::regex(R"(\d{4}-\d{1,2}-\d{1,2})")));
}

TEST_F(FunctionsTest, WeekdayNameChoosesItsCalendar) {
  std::vector<std::string> english;
  std::vector<std::string> persian;
  // All seven names of each calendar are collected because the day the test runs on is not known.
  for (unsigned day = 0; day < 7; ++day) {
    english.emplace_back(text::EnglishWeekdayName(std::chrono::weekday{day}));
    persian.emplace_back(text::PersianWeekdayName(std::chrono::weekday{day}));
  }
  EXPECT_NE(std::find(english.begin(), english.end(), Call("16()")), english.end());
  EXPECT_NE(std::find(english.begin(), english.end(), Call("16(\"\")")), english.end());
  EXPECT_NE(std::find(persian.begin(), persian.end(), Call("16(\"SHAMSI\")")), persian.end());
  // The calendar name ignores case, and an unknown name gives the empty text.
  EXPECT_EQ(Call("16(\"SHAMSI\")"), Call("16(\"shamsi\")"));
  EXPECT_EQ(Call("16(\"x\")"), "");
  EXPECT_FALSE(Call("17()").empty());
}

}  // namespace
}  // namespace orvessa::script
