/*
 * Parses and tests the conditions of If and While lines. Each top-level bracket holds one clause,
 * and the connector after the first close bracket chooses between "all" and "any". ParseClause
 * picks the operator from how many "=", "<" and ">" stand outside quotes, then splits the clause
 * at that operator. Clauses are tested in order: both sides are compared as numbers when both
 * evaluate, and as texts otherwise.
 */
#include "script/conditions.h"

#include <array>
#include <exception>

#include "script/evaluate.h"
#include "script/functions.h"
#include "script/statements.h"
#include "text/search.h"

namespace orvessa::script {
namespace {

struct OperatorForm {
  std::array<int, 3> counts;  // "=", "<", ">" outside quotes
  ClauseOperator op;
  std::string_view spelling;
  std::string_view other_spelling;
};

// A form is identified by its counts alone, so "<=" and "=<" share a row. Any other mix, such as
// two "=", matches no form and leaves the clause kUnknown.
constexpr std::array<OperatorForm, 6> kOperatorForms{{
    {{0, 1, 0}, ClauseOperator::kLess, "<", ""},
    {{0, 0, 1}, ClauseOperator::kGreater, ">", ""},
    {{1, 0, 0}, ClauseOperator::kEqual, "=", ""},
    {{1, 1, 0}, ClauseOperator::kLessOrEqual, "<=", "=<"},
    {{1, 0, 1}, ClauseOperator::kGreaterOrEqual, ">=", "=>"},
    {{0, 1, 1}, ClauseOperator::kNotEqual, "<>", ""},
}};

template <typename T>
bool Compare(ClauseOperator op, const T& left, const T& right) {
  switch (op) {
    case ClauseOperator::kEqual:
      return left == right;
    case ClauseOperator::kNotEqual:
      return left != right;
    case ClauseOperator::kLess:
      return left < right;
    case ClauseOperator::kGreater:
      return left > right;
    case ClauseOperator::kLessOrEqual:
      return left <= right;
    case ClauseOperator::kGreaterOrEqual:
      return left >= right;
    case ClauseOperator::kUnknown:
      break;
  }
  return false;
}

}  // namespace

Clause ParseClause(std::string_view text) {
  const std::array<int, 3> counts{text::CountOutsideQuotes("=", text),
                                  text::CountOutsideQuotes("<", text),
                                  text::CountOutsideQuotes(">", text)};
  for (const OperatorForm& form : kOperatorForms) {
    if (form.counts != counts) continue;
    std::string_view spelling = form.spelling;
    // The result is the index just past the spelling. For "a<=b" it is 3, giving left "a" and
    // right "b".
    int last = text::FindOutsideQuotes('"', spelling, text, 1);
    // Tries the reversed spelling only when the usual one is absent, so "a=<b" is read as
    // less-or-equal.
    if (last == text::kNotFoundOutsideQuotes && !form.other_spelling.empty()) {
      spelling = form.other_spelling;
      last = text::FindOutsideQuotes('"', spelling, text, 1);
    }
    // Counts that fit but no operator written as such (like "a<b=c"): the whole clause is
    // compared with an empty left side.
    std::string_view left;
    std::string_view right = text;
    if (last != text::kNotFoundOutsideQuotes) {
      const std::size_t end = static_cast<std::size_t>(last);
      left = text.substr(0, end - spelling.size());
      right = text.substr(end);
    }
    return Clause{form.op, LineExpression(std::string(left)), LineExpression(std::string(right))};
  }
  return Clause{};
}

int TestParsedClause(Runtime& runtime, const Clause& clause) {
  if (clause.op == ClauseOperator::kUnknown) return -1;
  double left = 0;
  double right = 0;
  bool numbers = true;
  // Any std::exception from evaluating either side switches the whole clause to a text comparison.
  try {
    left = EvaluateExpression(runtime, clause.left);
    right = EvaluateExpression(runtime, clause.right);
  } catch (const std::exception&) {
    numbers = false;
  }
  if (numbers) return Compare(clause.op, left, right) ? 1 : 0;
  // Texts compare in byte order for every operator, as ">" always did.
  const std::string left_text = CallBuiltinFunction(runtime, clause.left.text);
  const std::string right_text = CallBuiltinFunction(runtime, clause.right.text);
  return Compare(clause.op, left_text, right_text) ? 1 : 0;
}

int TestParsedConditions(Runtime& runtime, const std::vector<Clause>& clauses, bool all_required) {
  for (const Clause& clause : clauses) {
    const bool holds = TestParsedClause(runtime, clause) == 1;
    if (all_required && !holds) return 0;
    if (!all_required && holds) return 1;
  }
  // An unknown operator gives -1, which counts as not holding. An empty list gives 0 in both
  // modes.
  return all_required && !clauses.empty() ? 1 : 0;
}

std::vector<std::string> TopLevelBracketTexts(std::string_view text) {
  std::vector<std::string> texts;
  int depth = 0;
  std::size_t open = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '(') {
      if (depth == 0) open = i;
      ++depth;
    } else if (text[i] == ')') {
      // A close at depth 0 drives the depth negative, as FindMatchingClose counts it.
      if (depth == 1) texts.emplace_back(text.substr(open + 1, i - open - 1));
      --depth;
    }
  }
  return texts;
}

ConditionLine ReadConditionLine(std::string_view condition_text, std::string_view blank_free_line) {
  ConditionLine line;
  // The connector is read only when more than one "(" stands outside quotes, and only from the
  // character after the first ")". In "(a=1)|(b=2)" that character is "|", which means any. Any
  // other character leaves all_required empty.
  if (text::CountOutsideQuotes("(", blank_free_line) > 1) {
    const std::size_t close = blank_free_line.find(')');
    if (close != std::string_view::npos && close + 1 < blank_free_line.size()) {
      const char connector = blank_free_line[close + 1];
      if (connector == '|') line.all_required = false;
      if (connector == '&') line.all_required = true;
    }
  }
  for (const std::string& clause : TopLevelBracketTexts(condition_text)) {
    line.clauses.push_back(ParseClause(clause));
  }
  return line;
}

int TestClause(Runtime& runtime, const Tifclause& condition, int index) {
  // Index 0 of Clauses is not tested. It gives -1, like any out-of-range index.
  if (index < 1 || index >= static_cast<int>(condition.Clauses.size())) return -1;
  return TestParsedClause(runtime, ParseClause(condition.Clauses[index]));
}

int TestConditions(Runtime& runtime, const Tifclause& condition) {
  std::vector<Clause> clauses;
  // Parses every clause again on each call, starting from index 1.
  for (std::size_t index = 1; index < condition.Clauses.size(); ++index) {
    clauses.push_back(ParseClause(condition.Clauses[index]));
  }
  return TestParsedConditions(runtime, clauses, condition.AllRequired);
}

}  // namespace orvessa::script
