/*
 * Reads a line "$name = expression" once and runs it as often as needed. ReadTextAssignment parses
 * the expression and uses AppendsToItself to mark the self-append form. RunTextAssignment either
 * stores the whole evaluation, or evaluates only the parts after the first and tries to add them
 * to the stored text under the slot's lock, falling back to full finishing when an escape or
 * folder macro could arise.
 */
#include "script/text_assignment.h"

#include <algorithm>
#include <optional>
#include <string>

#include "script/runtime.h"

namespace orvessa::script {
namespace {

// A call makes this false, as does any variable with an index, so an expression holding one is
// evaluated whole.
bool OnlyReads(const TextPart& part) {
  switch (part.kind) {
    case TextPart::Kind::kLiteral:
    case TextPart::Kind::kEmpty:
      return true;
    case TextPart::Kind::kTextVariable:
      return !part.text_variable.indexed();
    case TextPart::Kind::kNumberVariable:
      return !part.number_variable.indexed();
    case TextPart::Kind::kBoolVariable:
      return !part.bool_variable.indexed();
    case TextPart::Kind::kCall:
      break;
  }
  return false;
}

bool AppendsToItself(const BoundText& target, const TextExpression& expression) {
  const std::vector<TextPart>& parts = expression.parts;
  // Example: "$t = $t + "x"" appends; "$t = $t" has one part and "$t[1] = $t[1] + "x"" has an
  // index, so neither does.
  if (target.indexed() || parts.size() < 2) return false;
  const TextPart& first = parts.front();
  if (first.kind != TextPart::Kind::kTextVariable || first.text_variable.indexed() ||
      first.text_variable.name() != target.name()) {
    return false;
  }
  return std::all_of(parts.begin() + 1, parts.end(), OnlyReads);
}

// Nothing when the tail went on the end of the stored text; else the stored text, for the
// whole evaluation.
std::optional<std::string> AppendInPlace(TextSlot& slot, const std::string& tail) {
  const bool tail_finished = IsFinishedText(tail);
  return slot.Edit([&](std::string& text, bool& finished) -> std::optional<std::string> {
    // Looked at once; from then on only what is appended is.
    if (!finished) finished = IsFinishedText(text);
    // The copy returned was read under the same lock, so the fallback works on exactly the text
    // the append was refused for.
    if (!finished || !tail_finished || !IsFinishedJoin(text, tail)) return text;
    text += tail;
    return std::nullopt;
  });
}

}  // namespace

TextAssignment ReadTextAssignment(std::string_view name, std::string_view expression) {
  TextAssignment assignment;
  assignment.target = BoundText(name);
  assignment.expression = ParseTextExpression(expression);
  assignment.appends = AppendsToItself(assignment.target, *assignment.expression);
  return assignment;
}

void RunTextAssignment(Runtime& runtime, const TextAssignment& assignment) {
  const TextExpression& expression = *assignment.expression;
  if (!assignment.appends) {
    // Evaluated before an index of the name is.
    std::string value = EvaluateText(runtime, expression);
    assignment.target.In(runtime.values).Set(std::move(value));
    return;
  }
  // The tail is evaluated before Edit takes the slot's lock, since a later part may read this same
  // variable and would need that lock.
  std::string tail = EvaluateTextFrom(runtime, expression, 1);
  TextSlot& slot = assignment.target.In(runtime.values);
  std::optional<std::string> head = AppendInPlace(slot, tail);
  if (!head) return;
  // This gives what EvaluateText gives for these parts: the head finished alone, then its join
  // with the tail finished again.
  slot.Set(FinishText(runtime, FinishText(runtime, std::move(*head)) + tail));
}

}  // namespace orvessa::script
