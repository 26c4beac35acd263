#pragma once

#include <cmath>
#include <optional>

namespace orvessa::script {

// "^": any base to the power 0 is 1, and 0 to a positive power is 0.
double Power(double base, double exponent);

// One step of the reduction: "+", "-", "*", "/" or "^" (power). Nothing when the step fails:
// a division by zero, a power outside its domain, or a result beyond the finite numbers.
inline std::optional<double> ApplyOperator(char op, double left, double right) {
  double result = 0;
  switch (op) {
    case '+':
      result = left + right;
      break;
    case '-':
      result = left - right;
      break;
    case '*':
      result = left * right;
      break;
    case '/':
      if (right == 0) return std::nullopt;
      result = left / right;
      break;
    case '^':
      result = Power(left, right);
      break;
    default:
      return std::nullopt;
  }
  if (!std::isfinite(result)) return std::nullopt;
  return result;
}

}  // namespace orvessa::script
