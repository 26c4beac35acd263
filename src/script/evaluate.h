#pragma once

#include <string>
#include <string_view>

namespace orvessa::script {

struct Runtime;
struct LineExpression;

// Numeric expressions. Every failure raises ScriptError("Parsing integer failed.").
double EvaluateExpression(Runtime& runtime, std::string_view text);
double EvaluateExpression(Runtime& runtime, const LineExpression& expression);

// The same evaluation always done by rewriting the text, never by its compiled form: the
// reference that the compiled form is checked against.
double EvaluateByRewriting(Runtime& runtime, std::string_view text);

// Shortest general form with at most 15 significant digits and "." as decimal separator:
// fixed notation for at most 15 digits before the point and a magnitude of at least 0.00001,
// else scientific as "1E20" and "1.5E-6".
std::string FormatNumber(double value);

}  // namespace orvessa::script
