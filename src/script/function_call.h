#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace orvessa::script {

struct Runtime;
class Host;

// One call of a numbered text function, such as '0("abcdef", 2, 3)'. Each argument is
// evaluated only when the function asks for it.
class FunctionCall {
 public:
  FunctionCall(Runtime& runtime, std::string_view call) : runtime_(runtime), call_(call) {}

  Runtime& runtime() const { return runtime_; }
  Host& host() const;

  // Whether argument k (from 1) is written at all: '12()' has none, '12("")' has one.
  bool Written(int k) const;
  // Argument k as written, unevaluated.
  std::string Raw(int k) const;
  std::string Text(int k) const;
  double Number(int k) const;
  std::int64_t Integer(int k) const;  // rounded, ties to even

 private:
  Runtime& runtime_;
  std::string_view call_;
};

using TextFunction = std::string (*)(const FunctionCall&);

struct NumberedFunction {
  int code;
  TextFunction function;
};

// The numbered text functions, by theme.
std::span<const NumberedFunction> TextFunctions();
std::span<const NumberedFunction> ClockFunctions();
std::span<const NumberedFunction> FileFunctions();
std::span<const NumberedFunction> HostFunctions();

// The function of a call's code, compared as exact text ('05' is no code); null when none,
// which gives the empty text (so do 30 and 36, left out of the table).
TextFunction FindNumberedFunction(std::string_view code);

}  // namespace orvessa::script
