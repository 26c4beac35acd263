#include "script/compiled_expression.h"

#include <array>
#include <cmath>
#include <unordered_map>

#include "script/arithmetic.h"
#include "script/expression_rewriting.h"
#include "script/number_text.h"
#include "script/runtime.h"
#include "script/script_error.h"

namespace orvessa::script {
namespace {

using Instruction = CompiledExpression::Instruction;

// A stand-in is this byte followed by 0x80 + the register number. It holds no operator,
// bracket, quote or reference prefix, so the rewriting cuts a text with stand-ins exactly where
// it cuts the text with the values written out.
constexpr char kStandInLead = '\x01';
constexpr std::size_t kMaxRegisters = 128;

struct NotCompilable {};

bool IsSign(char c) {
  return c == '-' || c == '+';
}

}  // namespace

// The policy of the rewriting steps that records arithmetic instead of doing it.
class ExpressionCompiler {
 public:
  using Value = std::uint8_t;

  explicit ExpressionCompiler(CompiledExpression& out) : out_(out) {}

  void ReplaceMarkers(std::string&) { throw NotCompilable(); }
  std::string NumberText(std::string_view name) {
    return Load(Instruction::Kind::kLoadNumber, name);
  }
  std::string BoolText(std::string_view name) { return Load(Instruction::Kind::kLoadBool, name); }
  std::string TextText(std::string_view) { throw NotCompilable(); }
  [[noreturn]] void Fail() { throw NotCompilable(); }

  std::optional<Value> Read(std::string_view number) {
    if (number.find(kStandInLead) == std::string_view::npos) {
      const auto value = ReadNumber(number);
      if (!value) return std::nullopt;
      const Value target = NewRegister();
      out_.constants_.push_back({target, *value});
      return target;
    }
    // Blanks around a number are read over.
    number.remove_prefix(number.find_first_not_of(' '));
    number.remove_suffix(number.size() - 1 - number.find_last_not_of(' '));
    const auto stand_in = number.find(kStandInLead);
    const std::size_t sign = IsSign(number[0]) ? 1 : 0;
    if (stand_in == sign && number.size() == sign + 2) {
      const auto value = static_cast<Value>(static_cast<unsigned char>(number[sign + 1]) - 0x80);
      if (number[0] != '-') return value;
      const Value target = NewRegister();
      out_.code_.push_back({Instruction::Kind::kNegate, 0, target, value, 0, {}, {}});
      return target;
    }
    // A written value ends in a digit, so an operator character after it, or after anything
    // but an exponent letter, is inside no number; with blanks the rules are not that simple.
    if (number.find(' ') == std::string_view::npos) {
      for (std::size_t i = 1; i < number.size(); ++i) {
        if (rewriting::IsOperatorChar(number[i]) && number[i - 1] != 'e' && number[i - 1] != 'E') {
          return std::nullopt;
        }
      }
    }
    throw NotCompilable();
  }

  Value Apply(char op, Value left, Value right) {
    const Value target = NewRegister();
    out_.code_.push_back({Instruction::Kind::kApply, op, target, left, right, {}, {}});
    return target;
  }

  std::string Write(Value value) {
    const Value target = NewRegister();
    out_.code_.push_back({Instruction::Kind::kWrite, 0, target, value, 0, {}, {}});
    return StandIn(target);
  }

 private:
  Value NewRegister() {
    if (out_.register_count_ == kMaxRegisters) throw NotCompilable();
    return static_cast<Value>(out_.register_count_++);
  }

  static std::string StandIn(Value value) {
    return {kStandInLead, static_cast<char>(0x80 + value)};
  }

  std::string Load(Instruction::Kind kind, std::string_view name) {
    // A name that runs into a value written before it differs with every value.
    if (name.find(kStandInLead) != std::string_view::npos) throw NotCompilable();
    const Value target = NewRegister();
    Instruction load{kind, 0, target, 0, 0, {}, {}};
    if (kind == Instruction::Kind::kLoadNumber) {
      load.number = BoundNumber(name);
    } else {
      load.flag = BoundBool(name);
    }
    out_.code_.push_back(std::move(load));
    return StandIn(target);
  }

  CompiledExpression& out_;
};

std::shared_ptr<const CompiledExpression> CompiledExpression::Compile(std::string_view text) {
  if (text.find(kStandInLead) != std::string_view::npos) return nullptr;
  auto compiled = std::make_shared<CompiledExpression>();
  ExpressionCompiler compiler(*compiled);
  try {
    compiled->result_ = rewriting::Evaluate(compiler, std::string(text));
  } catch (const NotCompilable&) {
    return nullptr;
  }
  return compiled;
}

double CompiledExpression::Value(Runtime& runtime) const {
  std::array<double, kMaxRegisters> r;
  // Every other register is written before it is read.
  for (const Constant& constant : constants_) r[constant.target] = constant.value;
  for (const Instruction& in : code_) {
    switch (in.kind) {
      case Instruction::Kind::kLoadNumber: {
        const double value = PlainOperandValue(in.number.In(runtime.values).Get());
        if (std::isnan(value)) return NAN;
        r[in.target] = value;
        break;
      }
      case Instruction::Kind::kLoadBool:
        r[in.target] = in.flag.In(runtime.values).Get() ? 1 : 0;
        break;
      case Instruction::Kind::kNegate:
        r[in.target] = -r[in.left];
        break;
      case Instruction::Kind::kApply: {
        const double value = ApplyOperator(in.op, r[in.left], r[in.right]);
        if (std::isnan(value)) throw ScriptError(kParsingFailed);
        r[in.target] = value;
        break;
      }
      case Instruction::Kind::kWrite: {
        const double value = PlainOperandValue(r[in.left]);
        if (std::isnan(value)) return NAN;
        r[in.target] = value;
        break;
      }
    }
  }
  return r[result_];
}

std::shared_ptr<const CompiledExpression> CompiledExpressionFor(std::string_view text) {
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const {
      return std::hash<std::string_view>{}(key);
    }
  };
  // Per thread, so no lock; bounded, because texts built at run time are endless.
  constexpr std::size_t kMaxEntries = 4096;
  thread_local std::unordered_map<std::string, std::shared_ptr<const CompiledExpression>, Hash,
                                  std::equal_to<>>
      cache;
  if (const auto found = cache.find(text); found != cache.end()) return found->second;
  if (cache.size() >= kMaxEntries) cache.clear();
  auto compiled = CompiledExpression::Compile(text);
  cache.emplace(std::string(text), compiled);
  return compiled;
}

}  // namespace orvessa::script
