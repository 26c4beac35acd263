#include "script/arithmetic.h"

#include <cmath>

namespace orvessa::script {
namespace {

double Power(double base, double exponent) {
  if (exponent == 0) return 1;
  if (base == 0 && exponent > 0) return 0;
  return std::pow(base, exponent);
}

}  // namespace

std::optional<double> ApplyOperator(char op, double left, double right) {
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
