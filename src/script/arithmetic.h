#pragma once

#include <optional>

namespace orvessa::script {

// One step of the reduction: "+", "-", "*", "/" or "^" (power). Nothing when the step fails:
// a division by zero, a power outside its domain, or a result beyond the finite numbers.
std::optional<double> ApplyOperator(char op, double left, double right);

}  // namespace orvessa::script
