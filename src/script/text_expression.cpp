#include "script/text_expression.h"

#include <algorithm>
#include <array>

#include "script/evaluate.h"
#include "script/folder_macros.h"
#include "script/runtime.h"
#include "text/booleans.h"
#include "text/escapes.h"
#include "text/search.h"

namespace orvessa::script {
namespace {

std::string_view WithoutLeadingBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return text;
}

// Blanks outside quotes at the end of a part are not part of it, so that '"a" + "b"' is 'ab':
// otherwise the literal would keep its closing quote and lose the blank.
std::string_view WithoutClosingBlanks(std::string_view text) {
  if (std::count(text.begin(), text.end(), '"') % 2 != 0) return text;
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

bool NeedsUnescape(std::string_view text) {
  return text.find('\\') != std::string_view::npos || text.find("$!#~") != std::string_view::npos;
}

// What UnescapeText replaces; a text holding none of them comes back from it as it is.
constexpr std::array<std::string_view, 4> kEscapes{"\\q", "\\br", "$!#~Q", "$!#~BR"};
constexpr std::size_t kLongestEscape = 6;

bool HoldsEscape(std::string_view text) {
  return std::any_of(kEscapes.begin(), kEscapes.end(), [text](std::string_view escape) {
    return text.find(escape) != std::string_view::npos;
  });
}

TextPart ReadPart(std::string_view text) {
  text = WithoutClosingBlanks(WithoutLeadingBlanks(text));
  TextPart part;
  if (text.empty()) return part;
  switch (text.front()) {
    case '"':
      part.kind = TextPart::Kind::kLiteral;
      part.text = text.size() < 2 ? std::string_view() : text.substr(1, text.size() - 2);
      // Macros depend on the host, so only a literal that cannot hold one is finished now.
      if (part.text.empty() || part.text.front() != '[') {
        if (NeedsUnescape(part.text)) part.text = text::UnescapeText(part.text);
        part.finished = true;
      }
      return part;
    case '$':
      part.kind = TextPart::Kind::kTextVariable;
      part.text_variable = BoundText(text.substr(1));
      return part;
    case '#':
      part.kind = TextPart::Kind::kNumberVariable;
      part.number_variable = BoundNumber(text.substr(1));
      return part;
    case '!':
      part.kind = TextPart::Kind::kBoolVariable;
      part.bool_variable = BoundBool(text.substr(1));
      return part;
  }
  const std::size_t open = text.find('(');
  if (open == std::string_view::npos) return part;
  part.function = FindNumberedFunction(text.substr(0, open));
  if (part.function == nullptr) return part;
  part.kind = TextPart::Kind::kCall;
  part.text = text;
  return part;
}

std::string PartValue(Runtime& runtime, const TextPart& part) {
  switch (part.kind) {
    case TextPart::Kind::kLiteral:
      return part.text;
    case TextPart::Kind::kTextVariable:
      return part.text_variable.In(runtime.values).Get();
    case TextPart::Kind::kNumberVariable:
      return FormatNumber(part.number_variable.In(runtime.values).Get());
    case TextPart::Kind::kBoolVariable:
      return text::BoolToText(part.bool_variable.In(runtime.values).Get());
    case TextPart::Kind::kCall:
      return part.function(FunctionCall(runtime, part.text));
    case TextPart::Kind::kEmpty:
      break;
  }
  return {};
}

std::string FinishedPartValue(Runtime& runtime, const TextPart& part) {
  if (part.finished) return part.text;
  return FinishText(runtime, PartValue(runtime, part));
}

}  // namespace

std::string FinishText(Runtime& runtime, std::string value) {
  if (!value.empty() && value.front() == '[')
    value = ExpandFolderMacros(std::move(value), runtime.host);
  if (NeedsUnescape(value)) value = text::UnescapeText(value);
  return value;
}

bool IsFinishedText(std::string_view text) {
  return (text.empty() || text.front() != '[') && !HoldsEscape(text);
}

bool IsFinishedJoin(std::string_view head, std::string_view tail) {
  // An escape made by the join starts in the head's last characters and ends in the tail's first.
  constexpr std::size_t kReach = kLongestEscape - 1;
  std::string join(head.substr(head.size() - std::min(head.size(), kReach)));
  join += tail.substr(0, kReach);
  return !HoldsEscape(join);
}

// The first "+" outside quotes and parentheses splits the text; the rest is split the same way.
std::shared_ptr<const TextExpression> ParseTextExpression(std::string_view text) {
  auto expression = std::make_shared<TextExpression>();
  while (true) {
    text = WithoutLeadingBlanks(text);
    const int plus = text::FindOutsideQuotesAndParens('"', "(", ")", 1, text, "+");
    if (plus == text::kNotFoundOutsideQuotes) break;
    expression->parts.push_back(ReadPart(text.substr(0, static_cast<std::size_t>(plus) - 1)));
    text.remove_prefix(static_cast<std::size_t>(plus));
  }
  expression->parts.push_back(ReadPart(text));
  return expression;
}

std::string EvaluateTextFrom(Runtime& runtime, const TextExpression& expression,
                             std::size_t first) {
  const std::vector<TextPart>& parts = expression.parts;
  if (first + 1 == parts.size()) return FinishedPartValue(runtime, parts[first]);
  std::vector<std::string> values;
  values.reserve(parts.size() - first);
  for (std::size_t i = first; i < parts.size(); ++i) {
    values.push_back(FinishedPartValue(runtime, parts[i]));
  }
  std::string result = std::move(values.back());
  for (std::size_t i = values.size() - 1; i-- > 0;) {
    result = FinishText(runtime, std::move(values[i]) + result);
  }
  return result;
}

std::string EvaluateText(Runtime& runtime, const TextExpression& expression) {
  return EvaluateTextFrom(runtime, expression, 0);
}

}  // namespace orvessa::script
