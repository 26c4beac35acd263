#include "script/functions.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "script/evaluate.h"
#include "script/folder_macros.h"
#include "script/function_call.h"
#include "script/runtime.h"
#include "script/text_cache.h"
#include "text/booleans.h"
#include "text/escapes.h"
#include "text/search.h"

namespace orvessa::script {
namespace {

// One part of a text expression between top-level "+" signs.
struct TextPart {
  enum class Kind { kLiteral, kTextVariable, kNumberVariable, kBoolVariable, kCall, kEmpty };

  Kind kind = Kind::kEmpty;
  std::string text;       // literal: its value; variable: its name; call: the whole call
  bool finished = false;  // literal: text is already the finished value
  TextFunction function = nullptr;
};

struct TextExpression {
  std::vector<TextPart> parts;
};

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

// Folder macros and escapes, applied to the result of every evaluation, nested ones included.
std::string Finish(Runtime& runtime, std::string value) {
  if (!value.empty() && value.front() == '[')
    value = ExpandFolderMacros(std::move(value), runtime.host);
  if (NeedsUnescape(value)) value = text::UnescapeText(value);
  return value;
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
      part.text = text.substr(1);
      return part;
    case '#':
      part.kind = TextPart::Kind::kNumberVariable;
      part.text = text.substr(1);
      return part;
    case '!':
      part.kind = TextPart::Kind::kBoolVariable;
      part.text = text.substr(1);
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

std::string PartValue(Runtime& runtime, const TextPart& part) {
  switch (part.kind) {
    case TextPart::Kind::kLiteral:
      return part.text;
    case TextPart::Kind::kTextVariable:
      return runtime.values.GetStringVar(part.text);
    case TextPart::Kind::kNumberVariable:
      return FormatNumber(runtime.values.GetNumberVar(part.text));
    case TextPart::Kind::kBoolVariable:
      return text::BoolToText(runtime.values.GetBoolVar(part.text));
    case TextPart::Kind::kCall:
      return part.function(FunctionCall(runtime, part.text));
    case TextPart::Kind::kEmpty:
      break;
  }
  return {};
}

std::string FinishedPartValue(Runtime& runtime, const TextPart& part) {
  if (part.finished) return part.text;
  return Finish(runtime, PartValue(runtime, part));
}

}  // namespace

std::string CallBuiltinFunction(Runtime& runtime, std::string_view text) {
  thread_local TextCache<TextExpression> cache(ParseTextExpression);
  const std::shared_ptr<const TextExpression> expression = cache.Get(text);
  const std::vector<TextPart>& parts = expression->parts;
  if (parts.size() == 1) return FinishedPartValue(runtime, parts.front());

  // Parts are evaluated from the left; each join is finished again, from the right, as the
  // nested evaluation of "a+(b+(c))" does.
  std::vector<std::string> values;
  values.reserve(parts.size());
  for (const TextPart& part : parts) values.push_back(FinishedPartValue(runtime, part));
  std::string result = std::move(values.back());
  for (std::size_t i = values.size() - 1; i-- > 0;) {
    result = Finish(runtime, std::move(values[i]) + result);
  }
  return result;
}

}  // namespace orvessa::script
