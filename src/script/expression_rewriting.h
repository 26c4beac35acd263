#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "text/search.h"

// The numeric evaluator works by rewriting its text: references and results are written into
// it as numbers and the new text is looked at again. Its precedence, its sign handling and its
// failures all follow from where it cuts the text, so these steps are kept exactly as they are
// even where they look wrong ("-2^2" is 4, "2*3^2" is 36).
//
// The steps only move text around. What depends on values comes from a policy:
//   using Value;                                   what the steps compute with
//   void ReplaceMarkers(std::string& text);        function markers by their values
//   std::string NumberText(std::string_view name); the reference "#name" as written
//   std::string BoolText(std::string_view name);   "!name"
//   std::string TextText(std::string_view name);   "$name"
//   std::optional<Value> Read(std::string_view);   a number written in the text, or none
//   Value Apply(char op, Value left, Value right);
//   std::string Write(Value value);                a result as it is put back into the text
//   [[noreturn]] void Fail();
// The evaluator itself computes with numbers; the expression compiler runs the same steps on
// stand-ins to learn which arithmetic a text comes down to.
namespace orvessa::script::rewriting {

bool IsOperatorChar(char c);
int CountOperators(std::string_view text);

// Every "()" goes, in one pass from the left.
void RemoveEmptyParentheses(std::string& text);
// "#__OK" ... "#__CONTINUE" outside quotes, in any letter case.
void ReplaceNamedConstants(std::string& text);
// "--" and "++" become "+", "+-" and "-+" become "-", until none is left.
void FoldSigns(std::string& text);
// Every occurrence of reference, in any letter case, that an operator character or the end
// follows; occurrences are looked for from the left and inserted text is not searched again.
std::string ReplaceWholeReference(std::string_view text, std::string_view reference,
                                  std::string_view value);

// How often a reference may bring in text with its own kind of reference before the text is
// taken to expand without end.
inline constexpr int kMaxSelfExpansions = 1000;

// References of one kind: the first one runs from its prefix to the character before the next
// operator character; all its whole occurrences take its value.
template <class Policy, class ValueText>
void ReplaceReferences(Policy& policy, std::string& text, char prefix, ValueText value_text) {
  int self_expansions = 0;
  for (auto at = text.find(prefix); at != std::string::npos; at = text.find(prefix)) {
    const int next_operator = text::NextOperatorPos(text, static_cast<int>(at) + 2);
    const std::string reference = text.substr(at, static_cast<std::size_t>(next_operator) - 1 - at);
    const std::string value = value_text(std::string_view(reference).substr(1));
    if (value.find(prefix) != std::string::npos && ++self_expansions > kMaxSelfExpansions) {
      policy.Fail();
    }
    text = ReplaceWholeReference(text, reference, value);
  }
}

template <class Policy>
typename Policy::Value ReadOrFail(Policy& policy, std::string_view number) {
  auto value = policy.Read(number);
  if (!value) policy.Fail();
  return *value;
}

// left op right around the operator character at the 0-based position.
template <class Policy>
typename Policy::Value ApplyAround(Policy& policy, std::string_view text, std::size_t op) {
  auto left = ReadOrFail(policy, text.substr(0, op));
  auto right = ReadOrFail(policy, text.substr(op + 1));
  return policy.Apply(text[op], std::move(left), std::move(right));
}

template <class Policy>
typename Policy::Value Reduce(Policy& policy, std::string text) {
  for (;;) {
    int operators = CountOperators(text);
    if (operators == 0 || (operators == 1 && text[0] == '-')) return ReadOrFail(policy, text);
    FoldSigns(text);
    operators = CountOperators(text);
    // A sign after "*", "/" or "^" with few operators: the whole text may be one product,
    // quotient or power of two signed numbers.
    if (operators < 4) {
      for (char op : {'*', '/', '^'}) {
        if (text.find(std::string{op, '-'}) == std::string::npos &&
            text.find(std::string{op, '+'}) == std::string::npos) {
          continue;
        }
        const auto at = static_cast<std::size_t>(text::NextOperatorPos(text, 2)) - 1;
        auto left = policy.Read(std::string_view(text).substr(0, at));
        auto right = policy.Read(std::string_view(text).substr(at + 1));
        if (left && right) return policy.Apply(op, std::move(*left), std::move(*right));
      }
    }
    if (operators == 1) return ApplyAround(policy, text, text.find_first_of("+-*/^"));
    if (operators == 2 && (text[0] == '-' || text[0] == '+')) {
      return ApplyAround(policy, text,
                         static_cast<std::size_t>(text::NextOperatorPos(text, 2)) - 1);
    }
    // The first "*", "/" or "^" with its two operands, a sign right after it belonging to the
    // right one; else the first "+" or "-" after the start with everything before it.
    std::size_t from = 0;
    std::size_t count = 0;
    if (const auto m = text.find_first_of("*/^"); m != std::string::npos) {
      from = static_cast<std::size_t>(text::PrevOperatorPos(text, static_cast<int>(m)));
      count =
          static_cast<std::size_t>(text::NextOperatorPos(text, static_cast<int>(m) + 3)) - 1 - from;
    } else {
      const auto e = text.find_first_of("+-", 1);
      if (e + 1 == text.size()) policy.Fail();
      count = static_cast<std::size_t>(text::NextOperatorPos(text, static_cast<int>(e) + 3)) - 1;
    }
    // The part would be the whole text again ("2**3"), and reducing it would never end.
    if (count == text.size()) policy.Fail();
    auto part = Reduce(policy, text.substr(from, count));
    text.replace(from, count, policy.Write(std::move(part)));
  }
}

// Brackets nested deeper than this fail rather than exhaust the stack.
inline constexpr int kMaxBracketDepth = 200;

template <class Policy>
typename Policy::Value Evaluate(Policy& policy, std::string text, int bracket_depth = 0) {
  if (bracket_depth > kMaxBracketDepth) policy.Fail();
  RemoveEmptyParentheses(text);
  if (text.find("#__") != std::string::npos) ReplaceNamedConstants(text);
  if (text.find('@') != std::string::npos) policy.ReplaceMarkers(text);
  ReplaceReferences(policy, text, '#',
                    [&](std::string_view name) { return policy.NumberText(name); });
  ReplaceReferences(policy, text, '!',
                    [&](std::string_view name) { return policy.BoolText(name); });
  ReplaceReferences(policy, text, '$',
                    [&](std::string_view name) { return policy.TextText(name); });
  for (auto open = text.find('('); open != std::string::npos; open = text.find('(')) {
    const int close = text::FindMatchingClose("(", ")", text, 1);
    if (close == text::kNotFoundOutsideQuotes) policy.Fail();
    const auto end = static_cast<std::size_t>(close);  // just after the ")"
    auto inner = Evaluate(policy, text.substr(open + 1, end - open - 2), bracket_depth + 1);
    text.replace(open, end - open, policy.Write(std::move(inner)));
  }
  return Reduce(policy, std::move(text));
}

}  // namespace orvessa::script::rewriting
