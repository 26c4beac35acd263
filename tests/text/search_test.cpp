#include "text/search.h"

#include <gtest/gtest.h>

#include <string>

namespace orvessa::text {
namespace {

TEST(Search, CountOfAndCountOutsideQuotes) {
  struct Case {
    std::string sub, text;
    int all, outside;
  };
  const Case cases[] = {
      {",", "f(\"a,b\",c)", 2, 1},
      {"aa", "aaaa", 3, 3},  // overlapping occurrences count
      {"", "abc", 3, 3},     // an empty sub counts every position
      {"", "a\"b\"", 4, 2},
      // The quote toggles before its own position is tested: the opening quote is inside, the
      // closing one outside.
      {"\"", "a\"b\"", 2, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sub + " in " + c.text);
    EXPECT_EQ(CountOf(c.sub, c.text), c.all);
    EXPECT_EQ(CountOutsideQuotes(c.sub, c.text), c.outside);
  }
}

TEST(Search, NthPosForwardAndBackward) {
  struct Case {
    std::string sub, text;
    int n;
    bool backward;
    int expected;
  };
  const Case cases[] = {
      {"a", "banana", 2, false, 4},  {"a", "banana", 2, true, 4},   {"a", "banana", 3, false, 6},
      {"a", "banana", 4, false, 0},  {"a", "banana", 3, true, 2},   {"ana", "banana", 2, false, 4},
      {"ana", "banana", 1, true, 4}, {"ana", "banana", 3, true, 0}, {"a", "banana", 0, false, 0},
      {"a", "banana", -1, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sub + " in " + c.text + " n=" + std::to_string(c.n));
    EXPECT_EQ(NthPos(c.sub, c.text, c.n, c.backward), c.expected);
  }
}

TEST(Search, FindCharOutsideBrackets) {
  struct Case {
    std::string text, chars;
    int expected;
  };
  const Case cases[] = {
      {"a[b,c],d", ",", 7}, {"a,b", ",;", 2},
      {"]a,b", ",", -1},                       // the depth goes below zero and stays there
      {"]a[,b", ",", 4},    {"a[b", "[", -1},  // a bracket is never a match
      {"abc", "xyz", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FindCharOutsideBrackets(c.text, c.chars), c.expected);
  }
}

TEST(Search, FindMatchingClose) {
  struct Case {
    std::string open, close, text;
    int n, expected;
  };
  const Case cases[] = {
      {"(", ")", "(a(b))(c)", 1, 6},
      {"(", ")", "(a(b))(c)", 2, 9},
      {"(", ")", "(a(b))(c)", 3, kNotFoundOutsideQuotes},
      // A stray close drives the depth negative, so the later pair is no longer top level.
      {"(", ")", ")(a)", 1, kNotFoundOutsideQuotes},
      {"begin", "end", "begin x begin y end end", 1, 21},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + " n=" + std::to_string(c.n));
    EXPECT_EQ(FindMatchingClose(c.open, c.close, c.text, c.n), c.expected);
  }
}

TEST(Search, FindOutsideQuotesGivesTheLastCharacter) {
  struct Case {
    char quote;
    std::string sub, text;
    int n, expected;
  };
  const Case cases[] = {
      {'"', ",", "a,\"b,c\",d", 2, 8},
      {'"', ",", "a,\"b,c\",d", 3, kNotFoundOutsideQuotes},
      {'"', "bc", "abc", 1, 3},
      // An occurrence that begins with the opening quote is not found, one that begins with
      // the closing quote is.
      {'"', "\"x", "\"x\"x", 1, 4},
      {'\'', ",", "','a,b", 1, 5},
      {'"', ",", "a,b", 0, kNotFoundOutsideQuotes},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + " n=" + std::to_string(c.n));
    EXPECT_EQ(FindOutsideQuotes(c.quote, c.sub, c.text, c.n), c.expected);
  }
}

TEST(Search, FindOutsideQuotesAndParens) {
  struct Case {
    std::string text, sub;
    int n, expected;
  };
  const Case cases[] = {
      {"f(a+b)+\"+\"+c", "+", 1, 7},
      {"f(a+b)+\"+\"+c", "+", 2, 11},
      {"\"(\"+x", "+", 1, 4},                    // brackets inside quotes do not count
      {")a+b", "+", 1, kNotFoundOutsideQuotes},  // negative depth hides the rest
      {"a<>b", "<>", 1, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + " n=" + std::to_string(c.n));
    EXPECT_EQ(FindOutsideQuotesAndParens('"', "(", ")", c.n, c.text, c.sub), c.expected);
  }
}

TEST(Search, ReplaceOutsideQuotes) {
  struct Case {
    std::string text, token, replacement, expected;
  };
  const Case cases[] = {
      {"#__OK+\"#__ok\"+#__Ok", "#__ok", "1", "1+\"#__ok\"+1"},
      {"A and B AND c", "and", "&", "A & B & c"},
      {"x+x", "x", "xX", "xX+xX"},  // a replacement that holds the token still ends
      {"aab", "a", "", "b"},
      // A quote in the replacement opens a quoted stretch for the rest of the text.
      {"a b a", "a", "\"", "\" b a"},
      {"abc", "", "z", "abc"},
      // Bytes from 0x80 up have no letter case: 0xC8 and 0xE8 are different characters.
      {"x\xC8y\xE8", "\xC8", "Z", "xZy\xE8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReplaceOutsideQuotes(c.text, c.token, c.replacement, '"'), c.expected);
  }
}

TEST(Search, OperatorPositions) {
  struct Case {
    std::string text;
    int p, prev, next;
  };
  const Case cases[] = {
      {"a+b*c", 3, 2, 4}, {"a+b*c", 2, 2, 2}, {"abc", 2, 0, 4},
      {"a^b", 10, 2, 4},  {"-x", 0, 0, 1},    {"a/b-c", 5, 4, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + " p=" + std::to_string(c.p));
    EXPECT_EQ(PrevOperatorPos(c.text, c.p), c.prev);
    EXPECT_EQ(NextOperatorPos(c.text, c.p), c.next);
  }
}

TEST(Search, GetCallArgument) {
  struct Case {
    std::string text;
    int n;
    std::string expected;
  };
  const Case cases[] = {
      {"5(x, \"a,b\", 3)", 1, "x"},
      {"5(x, \"a,b\", 3)", 2, " \"a,b\""},
      {"5(x, \"a,b\", 3)", 3, " 3"},
      {"5(x, \"a,b\", 3)", 4, ""},
      {"f(g(1),2)", 1, "g(1"},  // cut at the inner call's ")"
      {"f(\")\")", 1, "\")\""},
      {"f(a,bc", 2, "b"},  // the last character is never looked at
      {"abc", 1, ""},
      {"f(a)", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + " n=" + std::to_string(c.n));
    EXPECT_EQ(GetCallArgument(c.text, c.n), c.expected);
  }
}

}  // namespace
}  // namespace orvessa::text
