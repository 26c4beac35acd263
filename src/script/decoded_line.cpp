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
  return DecodedLine{kind, std::string(CopyText(text, 2, equals - 2)),
                     std::string(CopyText(text, equals + 1, size)), 0};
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

  const std::string_view number_text = std::string_view(blank_free).substr(0, blank_free.find('('));
  try {
    return DecodedLine{DecodedLine::Kind::kCommand, "", std::string(line),
                       text::StrToIntStrict(number_text)};
  } catch (const std::runtime_error& error) {
    return DecodedLine{DecodedLine::Kind::kBadNumber, "", error.what(), 0};
  }
}

}  // namespace orvessa::script
