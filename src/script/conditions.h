#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "script/compiled_expression.h"

namespace orvessa::script {

struct Runtime;

enum class ClauseOperator {
  kUnknown,
  kEqual,
  kNotEqual,
  kLess,
  kGreater,
  kLessOrEqual,
  kGreaterOrEqual
};

// A comparison cut into its two sides, blanks kept.
struct Clause {
  ClauseOperator op = ClauseOperator::kUnknown;
  LineExpression left;
  LineExpression right;
};

Clause ParseClause(std::string_view text);

// 1 when the clause holds, 0 when it does not, -1 for an unknown operator.
int TestParsedClause(Runtime& runtime, const Clause& clause);

// Clauses are tested from the first and testing stops once the result is known.
int TestParsedConditions(Runtime& runtime, const std::vector<Clause>& clauses, bool all_required);

// What a condition line of If or While holds.
struct ConditionLine {
  std::optional<bool> all_required;  // empty: the run keeps the joining it had
  std::vector<Clause> clauses;
};

// condition_text gives the clauses (the line as read for If, blank-free for While);
// the connector is always read from the blank-free line.
ConditionLine ReadConditionLine(std::string_view condition_text, std::string_view blank_free_line);

// The texts inside the top-level bracket pairs, from left to right.
std::vector<std::string> TopLevelBracketTexts(std::string_view text);

}  // namespace orvessa::script
