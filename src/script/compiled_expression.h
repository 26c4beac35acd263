#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "script/bound_variable.h"

namespace orvessa::script {

struct Runtime;

// The arithmetic that a numeric expression text comes down to, for the texts made of numbers,
// "#" and "!" references, named constants, operators and brackets. It is learnt by running the
// evaluator's own rewriting steps on stand-ins for the referenced values, under the
// assumption that every value is written without a sign or exponent sign (such as "12.5",
// "1E20"). Running it checks that assumption for each value the rewriting would write into
// the text, so a result it gives is exactly the one of the rewriting, 15-digit rounding of
// every intermediate result included.
class CompiledExpression {
 public:
  // Nothing when the text holds anything else, or when its rewriting fails whatever the values.
  static std::shared_ptr<const CompiledExpression> Compile(std::string_view text);

  // The value; nothing when a value breaks the assumption, and then the rewriting has to
  // evaluate the text. Failures raise ScriptError "Parsing integer failed.", as the rewriting
  // would at the same step.
  std::optional<double> Run(Runtime& runtime) const {
    const double value = Value(runtime);
    if (std::isnan(value)) return std::nullopt;
    return value;
  }
  // The same with NaN for nothing, which no value of the arithmetic is; the evaluator's path,
  // where an optional would pass through memory.
  double Value(Runtime& runtime) const;

  struct Instruction {
    enum class Kind : std::uint8_t { kLoadNumber, kLoadBool, kNegate, kApply, kWrite };
    Kind kind;
    char op;  // kApply
    std::uint8_t target;
    std::uint8_t left;   // the operand of kNegate and kWrite
    std::uint8_t right;  // kApply
    BoundNumber number;  // kLoadNumber
    BoundBool flag;      // kLoadBool
  };

 private:
  friend class ExpressionCompiler;

  struct Constant {
    std::uint8_t target;
    double value;
  };
  std::vector<Constant> constants_;
  std::size_t register_count_ = 0;
  std::vector<Instruction> code_;
  std::uint8_t result_ = 0;
};

// The compiled form of a text, compiled once per thread and kept; null when there is none.
// For texts that no parsed line holds: arguments, indexes, markers.
std::shared_ptr<const CompiledExpression> CompiledExpressionFor(std::string_view text);

// An expression of a parsed line with its compiled form, made once with the line, so that
// running the line looks nothing up by its text.
struct LineExpression {
  LineExpression() = default;
  explicit LineExpression(std::string text_in)
      : text(std::move(text_in)), compiled(CompiledExpression::Compile(text)) {}

  std::string text;
  std::shared_ptr<const CompiledExpression> compiled;  // null when there is none
};

}  // namespace orvessa::script
