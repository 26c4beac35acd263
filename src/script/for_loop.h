#pragma once

#include <string>
#include <string_view>

#include "script/bound_variable.h"
#include "script/compiled_expression.h"

namespace orvessa::script {

// What a For line '2(#name=start,end)stepN' says before anything is evaluated.
struct ForHeader {
  std::string name;
  BoundNumber variable;
  LineExpression start;
  LineExpression end;
  double step = 1;
  int round_digits = -1;  // the step's decimals, negated, for RoundTo
};

ForHeader ReadForHeader(std::string_view blank_free_line);

// value brought to the nearest multiple of 10^digits, ties to even.
double RoundTo(double value, int digits);

// Whether FormatNumber writes both numbers alike, without writing them when that is certain.
bool SameWrittenNumber(double a, double b);

}  // namespace orvessa::script
