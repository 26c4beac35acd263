#include "script/evaluate.h"

#include <cmath>
#include <exception>

#include "script/arithmetic.h"
#include "script/compiled_expression.h"
#include "script/expression_rewriting.h"
#include "script/markers.h"
#include "script/number_text.h"
#include "script/runtime.h"
#include "script/script_error.h"

namespace orvessa::script {
namespace {

// The policy of the rewriting steps that computes with the values themselves.
class Evaluation {
 public:
  using Value = double;

  explicit Evaluation(Runtime& runtime) : runtime_(runtime) {}

  void ReplaceMarkers(std::string& text) { script::ReplaceMarkers(runtime_, text); }
  std::string NumberText(std::string_view name) {
    return FormatNumber(runtime_.values.GetNumberVar(name));
  }
  std::string BoolText(std::string_view name) {
    return runtime_.values.GetBoolVar(name) ? "1" : "0";
  }
  std::string TextText(std::string_view name) { return runtime_.values.GetStringVar(name); }
  std::optional<double> Read(std::string_view number) { return ReadNumber(number); }
  double Apply(char op, double left, double right) {
    const double value = ApplyOperator(op, left, right);
    if (std::isnan(value)) Fail();
    return value;
  }
  std::string Write(double value) { return FormatNumber(value); }
  [[noreturn]] void Fail() { throw ScriptError(kParsingFailed); }

 private:
  Runtime& runtime_;
};

// Evaluations nest through markers, text functions and indexes; a text that keeps bringing
// in itself fails at this depth instead of exhausting the stack.
constexpr int kMaxNesting = 64;

class NestingGuard {
 public:
  NestingGuard() {
    if (++depth_ > kMaxNesting) {
      --depth_;
      throw ScriptError(kParsingFailed);
    }
  }
  ~NestingGuard() { --depth_; }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;

 private:
  static thread_local int depth_;
};

thread_local int NestingGuard::depth_ = 0;

double Rewrite(Runtime& runtime, std::string_view text) {
  Evaluation evaluation(runtime);
  return rewriting::Evaluate(evaluation, std::string(text));
}

template <class Evaluate>
double Guarded(Evaluate evaluate) {
  const NestingGuard guard;
  try {
    return evaluate();
  } catch (const std::exception&) {
    // Whatever failed on the way, an object lookup or a file read included, the evaluation
    // reports only this.
    throw ScriptError(kParsingFailed);
  }
}

}  // namespace

double EvaluateByRewriting(Runtime& runtime, std::string_view text) {
  return Guarded([&] { return Rewrite(runtime, text); });
}

double EvaluateExpression(Runtime& runtime, std::string_view text) {
  return Guarded([&] {
    if (const auto compiled = CompiledExpressionFor(text)) {
      if (const double value = compiled->Value(runtime); !std::isnan(value)) return value;
    }
    return Rewrite(runtime, text);
  });
}

double EvaluateExpression(Runtime& runtime, const LineExpression& expression) {
  return Guarded([&] {
    if (expression.compiled) {
      if (const double value = expression.compiled->Value(runtime); !std::isnan(value)) {
        return value;
      }
    }
    return Rewrite(runtime, expression.text);
  });
}

}  // namespace orvessa::script
