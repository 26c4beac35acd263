#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "script/bound_variable.h"
#include "script/function_call.h"

namespace orvessa::script {

struct Runtime;

// One part of a text expression between top-level "+" signs.
struct TextPart {
  enum class Kind { kLiteral, kTextVariable, kNumberVariable, kBoolVariable, kCall, kEmpty };

  Kind kind = Kind::kEmpty;
  std::string text;       // literal: its value; call: the whole call
  bool finished = false;  // literal: text is already the finished value
  TextFunction function = nullptr;
  BoundText text_variable;      // kTextVariable
  BoundNumber number_variable;  // kNumberVariable
  BoundBool bool_variable;      // kBoolVariable
};

// A text expression cut into its parts, once per text and thread.
struct TextExpression {
  std::vector<TextPart> parts;
};

std::shared_ptr<const TextExpression> ParseTextExpression(std::string_view text);

// Parts are evaluated from the left; each join is finished again, from the right, as the
// nested evaluation of "a+(b+(c))" does.
std::string EvaluateText(Runtime& runtime, const TextExpression& expression);

// The joined value of the parts from `first` on, as the join of all parts takes it.
std::string EvaluateTextFrom(Runtime& runtime, const TextExpression& expression, std::size_t first);

// Folder macros and escapes, applied to the result of every evaluation, nested ones included.
std::string FinishText(Runtime& runtime, std::string value);

// Whether FinishText gives the text back as it is, whatever the host: no folder macro can
// apply and no escape or escape placeholder is in it.
bool IsFinishedText(std::string_view text);
// Whether head + tail is a finished text, when both are: no escape is made by the join.
bool IsFinishedJoin(std::string_view head, std::string_view tail);

}  // namespace orvessa::script
