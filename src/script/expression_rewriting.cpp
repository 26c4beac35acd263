/*
 * These are the text steps of the rewriting evaluator: putting in message-box constants as
 * numbers, dropping empty parentheses, folding runs of signs, and replacing a whole reference.
 * Each scans from the left and does not search inserted text again. ReplaceAll does the plain
 * substitutions the other steps rely on.
 */
#include "script/expression_rewriting.h"

#include <algorithm>
#include <array>

#include "text/ascii_case.h"

namespace orvessa::script::rewriting {
namespace {

struct NamedConstant {
  std::string_view token;
  std::string_view value;
};

// The answer codes of the message boxes, replaced in this order.
constexpr std::array<NamedConstant, 9> kNamedConstants = {{
    {"#__OK", "1"},
    {"#__CANCEL", "2"},
    {"#__ABORT", "3"},
    {"#__RETRY", "4"},
    {"#__IGNORE", "5"},
    {"#__YES", "6"},
    {"#__NO", "7"},
    {"#__TRYAGAIN", "10"},
    {"#__CONTINUE", "11"},
}};

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  std::string out;
  std::size_t done = 0;
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, done)) {
    out.append(text, done, at - done);
    out += to;
    done = at + from.size();
  }
  // When nothing matched, text is left as it was without being rebuilt. Matches never overlap, so
  // "(())" becomes "()" and not "".
  if (done == 0) return;
  out.append(text, done);
  text = std::move(out);
}

}  // namespace

bool IsOperatorChar(char c) {
  return c == '/' || c == '*' || c == '+' || c == '-' || c == '^';
}

int CountOperators(std::string_view text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), IsOperatorChar));
}

void RemoveEmptyParentheses(std::string& text) {
  ReplaceAll(text, "()", "");
}

void ReplaceNamedConstants(std::string& text) {
  for (const auto& constant : kNamedConstants) {
    text = text::ReplaceOutsideQuotes(text, constant.token, constant.value, '"');
  }
}

void FoldSigns(std::string& text) {
  const auto has_pair = [&text] {
    for (std::string_view pair : {"--", "++", "+-", "-+"}) {
      if (text.find(pair) != std::string::npos) return true;
    }
    return false;
  };
  // A round can leave a new pair, so the loop checks again. For example, "---2" becomes "+-2" by
  // the first replacement and then "-2" by the third.
  while (has_pair()) {
    ReplaceAll(text, "--", "+");
    ReplaceAll(text, "++", "+");
    ReplaceAll(text, "+-", "-");
    ReplaceAll(text, "-+", "-");
  }
}

std::string ReplaceWholeReference(std::string_view text, std::string_view reference,
                                  std::string_view value) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t end = i + reference.size();
    // Only the character after a match is checked, not the one before. In "#ab+#a" the reference
    // "#a" is replaced only at the end, since 'b' is not an operator.
    if (end <= text.size() && (end == text.size() || IsOperatorChar(text[end])) &&
        text::AsciiEqualIgnoringCase(text.substr(i, reference.size()), reference)) {
      out += value;
      i = end;
    } else {
      out += text[i++];
    }
  }
  return out;
}

}  // namespace orvessa::script::rewriting
