/*
 * Looks up numbered text functions and gives them argument access on demand. A pointer table
 * indexed by code 0 to 46 is built once from four themed lists; a later list overrides an earlier
 * one for the same code, and codes with no entry stay null. Each FunctionCall accessor extracts
 * argument k from the call text anew and evaluates it, so asking twice evaluates twice.
 */
#include "script/function_call.h"

#include <array>

#include "script/evaluate.h"
#include "script/functions.h"
#include "script/number_text.h"
#include "script/runtime.h"
#include "text/search.h"

namespace orvessa::script {
namespace {

constexpr int kHighestCode = 46;

using FunctionArray = std::array<TextFunction, kHighestCode + 1>;

FunctionArray BuildFunctionArray() {
  FunctionArray functions{};
  for (auto group : {TextFunctions(), ClockFunctions(), FileFunctions(), HostFunctions()}) {
    // The code indexes the array unchecked, so every code in the four lists must lie in 0 to 46.
    for (const NumberedFunction& entry : group) functions[entry.code] = entry.function;
  }
  return functions;
}

}  // namespace

Host& FunctionCall::host() const {
  return runtime_.host;
}

bool FunctionCall::Written(int k) const {
  return !Raw(k).empty();
}

std::string FunctionCall::Raw(int k) const {
  return text::GetCallArgument(call_, k);
}

std::string FunctionCall::Text(int k) const {
  return CallBuiltinFunction(runtime_, text::GetCallArgument(call_, k));
}

double FunctionCall::Number(int k) const {
  return EvaluateExpression(runtime_, text::GetCallArgument(call_, k));
}

std::int64_t FunctionCall::Integer(int k) const {
  return RoundToInteger(Number(k));
}

TextFunction FindNumberedFunction(std::string_view code) {
  static const FunctionArray functions = BuildFunctionArray();
  // Accepts one digit, or two without a leading zero: "7" and "0" pass, "07" and "123" give null.
  if (code.empty() || code.size() > 2 || (code.size() == 2 && code[0] == '0')) return nullptr;
  int number = 0;
  for (char c : code) {
    if (c < '0' || c > '9') return nullptr;
    number = number * 10 + (c - '0');
  }
  // A code such as "47" parses but lies above the table and gives null.
  return number <= kHighestCode ? functions[number] : nullptr;
}

}  // namespace orvessa::script
