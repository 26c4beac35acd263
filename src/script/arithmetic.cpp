/*
 * Power settles exponent 0 and a zero base before falling back to std::pow.
 */
#include "script/arithmetic.h"

namespace orvessa::script {

double Power(double base, double exponent) {
  if (exponent == 0) return 1;
  if (base == 0 && exponent > 0) return 0;
  return std::pow(base, exponent);
}

}  // namespace orvessa::script
