#pragma once

#include <string>

namespace orvessa::script {

struct Runtime;

// Replaces the function markers ("@" code "%") of a numeric expression text by their values
// written as numbers: first the markers without arguments, then the calls, one kind after
// another in the fixed order of the language. Failures raise an error; the evaluator turns
// every one into its own message.
void ReplaceMarkers(Runtime& runtime, std::string& text);

}  // namespace orvessa::script
