#pragma once

#include <string>
#include <string_view>

namespace orvessa::script {

struct Runtime;

// Numeric expressions. Every failure raises ScriptError("Parsing integer failed.").
double EvaluateExpression(Runtime& runtime, std::string_view text);

// Shortest general form with at most 15 significant digits and "." as decimal separator.
std::string FormatNumber(double value);

}  // namespace orvessa::script
