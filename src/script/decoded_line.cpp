/*
 * Decodes one script line into a DecodedLine, picking its kind by the first character that
 * StripSpaces(line, false) leaves. '#', '$' and '!' give number, text and boolean assignments, and
 * Assignment prepares what running each one needs, so that work happens once per line. Any other
 * line is a command whose number is read up to the first '('. A number that does not convert gives
 * a kBadNumber line holding the message instead of an exception.
 */
#include "script/decoded_line.h"

#include <stdexcept>

#include "script/copy_text.h"
#include "text/number_bases.h"
#include "text/strip.h"

namespace orvessa::script {
namespace {

// Name between the prefix and the first "=", value after it (the whole text when there is no
// "=", with an empty name).
DecodedLine Assignment(DecodedLine::Kind kind, std::string_view text) {
  const long equals = PosOf('=', text);
  const long size = static_cast<long>(text.size());
  DecodedLine line;
  line.kind = kind;
  // For "#x=5" the '=' is at 3, so the name is CopyText(text, 2, 1) = "x" and the value starts at
  // 4 with "5". With no '=' the count is -2, which CopyText turns into an empty name.
  line.name = CopyText(text, 2, equals - 2);
  line.value = CopyText(text, equals + 1, size);
  switch (kind) {
    case DecodedLine::Kind::kAssignNumber:
      line.expression = LineExpression(line.value);
      line.number_target = BoundNumber(line.name);
      break;
    case DecodedLine::Kind::kAssignBool:
      line.expression = LineExpression(line.value);
      line.bool_target = BoundBool(line.name);
      break;
    case DecodedLine::Kind::kAssignText:
      line.text_assignment = ReadTextAssignment(line.name, line.value);
      break;
    default:
      break;
  }
  return line;
}

DecodedLine Command(std::string_view line, int number) {
  DecodedLine decoded;
  decoded.kind = DecodedLine::Kind::kCommand;
  decoded.value = line;
  decoded.number = number;
  return decoded;
}

DecodedLine BadNumber(const char* message) {
  DecodedLine decoded;
  decoded.kind = DecodedLine::Kind::kBadNumber;
  decoded.value = message;
  return decoded;
}

}  // namespace

DecodedLine DecodeLine(std::string_view line) {
  if (line.empty()) return DecodedLine{};
  const std::string blank_free = text::StripSpaces(line, false);
  const char first = blank_free.empty() ? '\0' : blank_free.front();
  if (first == '#') {
    return Assignment(DecodedLine::Kind::kAssignNumber,
                      text::StripUnquotedSpaces(text::StripSpaces(line, true)));
  }
  if (first == '$') {
    const std::string trimmed = text::StripSpaces(line, true);
    const long equals = PosOf('=', trimmed);
    return Assignment(DecodedLine::Kind::kAssignText,
                      text::StripLeadingSpacesAfter(trimmed, static_cast<std::size_t>(equals)));
  }
  if (first == '!') return Assignment(DecodedLine::Kind::kAssignBool, blank_free);

  // Without a '(' find returns npos and the whole text is the number, so "12(a,b)" and "12" both
  // read 12.
  const std::string_view number_text = std::string_view(blank_free).substr(0, blank_free.find('('));
  try {
    // The command keeps the line exactly as written, not the stripped form.
    return Command(line, text::StrToIntStrict(number_text));
  } catch (const std::runtime_error& error) {
    return BadNumber(error.what());
  }
}

}  // namespace orvessa::script
