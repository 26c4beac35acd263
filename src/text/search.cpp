/*
 * Searches over script text, each a single left-to-right scan in which ContinuesWith tests the sub
 * at every index; all results are 1-based. The quote-aware scans keep a toggle flag, and the
 * bracket-aware ones keep a depth that the open and close strings raise and lower.
 */
#include "text/search.h"

#include <algorithm>

#include "text/ascii_case.h"

namespace orvessa::text {
namespace {

// Whether the text continues with sub at the 0-based index i.
bool ContinuesWith(std::string_view text, std::size_t i, std::string_view sub) {
  // substr throws std::out_of_range when i passes the end, so every caller keeps i below the
  // text's size. An empty sub always matches.
  return text.substr(i).starts_with(sub);
}

bool IsOperator(char c) {
  return c == '/' || c == '*' || c == '+' || c == '-' || c == '^';
}

int Length(std::string_view text) {
  return static_cast<int>(text.size());
}

}  // namespace

int CountOf(std::string_view sub, std::string_view text) {
  int count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (ContinuesWith(text, i, sub)) ++count;
  }
  return count;
}

int CountOutsideQuotes(std::string_view sub, std::string_view text) {
  int count = 0;
  bool inside = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '"') inside = !inside;
    if (!inside && ContinuesWith(text, i, sub)) ++count;
  }
  return count;
}

int NthPos(std::string_view sub, std::string_view text, int n, bool backward) {
  if (n < 1) return 0;
  int seen = 0;
  for (int k = 0; k < Length(text); ++k) {
    // Backward mode maps step k to the k-th index from the end: NthPos("a", "banana", 2, true)
    // meets index 5, then index 3, and returns 4.
    const int i = backward ? Length(text) - 1 - k : k;
    if (ContinuesWith(text, i, sub) && ++seen == n) return i + 1;
  }
  return 0;
}

int FindCharOutsideBrackets(std::string_view text, std::string_view chars) {
  int depth = 0;
  for (int i = 0; i < Length(text); ++i) {
    const char c = text[i];
    if (c == '[') {
      ++depth;
    } else if (c == ']') {
      --depth;
    } else if (depth == 0 && chars.find(c) != std::string_view::npos) {
      return i + 1;
    }
  }
  return kNotFoundOutsideBrackets;
}

int FindMatchingClose(std::string_view open, std::string_view close, std::string_view text, int n) {
  int depth = 0;
  int closes = 0;
  for (int i = 0; i < Length(text); ++i) {
    // The open is counted before the close at the same index, and depth 1 is tested before the
    // decrement. In "f(a(b))" with n = 1, the inner ")" meets depth 2, and the outer one at index
    // 6 returns 7.
    if (ContinuesWith(text, i, open)) ++depth;
    if (ContinuesWith(text, i, close)) {
      if (depth == 1 && ++closes == n) return i + 1;
      --depth;
    }
  }
  return kNotFoundOutsideQuotes;
}

int FindOutsideQuotes(char quote, std::string_view sub, std::string_view text, int n) {
  // Empty brackets raise and lower the depth at the same position, so it stays 0.
  return FindOutsideQuotesAndParens(quote, {}, {}, n, text, sub);
}

int FindOutsideQuotesAndParens(char quote, std::string_view open, std::string_view close, int n,
                               std::string_view text, std::string_view sub) {
  bool inside = false;
  int depth = 0;
  int found = 0;
  for (int i = 0; i < Length(text); ++i) {
    if (text[i] == quote) inside = !inside;
    if (inside) continue;
    // The sub is tested before the brackets at the same index, so a sub that starts with an open
    // bracket is still found at depth 0. A match of "ab" starting at index 2 returns 2 + 2 = 4,
    // the position of its last character.
    if (depth == 0 && ContinuesWith(text, i, sub) && ++found == n) return i + Length(sub);
    if (ContinuesWith(text, i, open)) ++depth;
    if (ContinuesWith(text, i, close)) --depth;
  }
  return kNotFoundOutsideQuotes;
}

std::string ReplaceOutsideQuotes(std::string_view text, std::string_view token,
                                 std::string_view replacement, char quote) {
  std::string out(text);
  if (token.empty()) return out;
  bool inside = false;  // the state before position i
  std::size_t i = 0;
  while (i < out.size()) {
    // The state at i already counts a quote at i, as the quote rule requires. It becomes the state
    // before i + 1 only when nothing is replaced, because a replaced quote leaves the text.
    const bool inside_here = out[i] == quote ? !inside : inside;
    if (!inside_here &&
        AsciiEqualIgnoringCase(std::string_view(out).substr(i, token.size()), token)) {
      out.replace(i, token.size(), replacement);
      // Quotes in the inserted text count for what follows it.
      for (char c : replacement) {
        if (c == quote) inside = !inside;
      }
      i += replacement.size();
      continue;
    }
    inside = inside_here;
    ++i;
  }
  return out;
}

int PrevOperatorPos(std::string_view text, int p) {
  // A p beyond the end is clamped. In "a+b*c" with p = 3, the scan passes 'b' and returns 2.
  for (int pos = std::min(p, Length(text)); pos >= 1; --pos) {
    if (IsOperator(text[pos - 1])) return pos;
  }
  return 0;
}

int NextOperatorPos(std::string_view text, int p) {
  for (int pos = std::max(p, 1); pos <= Length(text); ++pos) {
    if (IsOperator(text[pos - 1])) return pos;
  }
  return Length(text) + 1;
}

std::string GetCallArgument(std::string_view text, int n) {
  std::string argument;
  const auto open = text.find('(');
  if (open == std::string_view::npos || n < 1) return argument;
  bool inside = false;
  int index = 1;
  // index counts the commas outside quotes, starting from 1; once it passes n the argument is
  // complete and the scan stops.
  for (std::size_t i = open + 1; i + 1 < text.size() && index <= n; ++i) {
    const char c = text[i];
    if (c == '"') {
      inside = !inside;
    } else if (!inside && c == ',') {
      ++index;
      continue;
    } else if (!inside && c == ')') {
      break;
    }
    if (index == n) argument.push_back(c);
  }
  return argument;
}

}  // namespace orvessa::text
