#pragma once

#include <cmath>

namespace orvessa::script {

// "^": any base to the power 0 is 1, and 0 to a positive power is 0.
double Power(double base, double exponent);

// One step of the reduction: "+", "-", "*", "/" or "^" (power). NaN when the step fails: a
// division by zero, a power outside its domain, or a result beyond the finite numbers. (Not an
// optional: a loop that keeps its values in registers would pass the flag through memory.)
inline double ApplyOperator(char op, double left, double right) {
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
      if (right == 0) return NAN;
      result = left / right;
      break;
    case '^':
      result = Power(left, right);
      break;
    default:
      return NAN;
  }
  return std::isfinite(result) ? result : NAN;
}

}  // namespace orvessa::script
