#include "text/escapes.h"

#include <array>
#include <utility>

namespace orvessa::text {
namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

std::string UnescapeText(std::string_view text) {
  // The doubled escapes are parked under placeholders while the single ones are resolved; a
  // text that already holds a placeholder is rewritten too, as it always was.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kSteps{{
      {"\\q\\q", "$!#~Q"},
      {"\\br\\br", "$!#~BR"},
      {"\\q", "\""},
      {"\\br", "\r\n"},
      {"$!#~Q", "\\q"},
      {"$!#~BR", "\\br"},
  }};
  std::string out(text);
  for (const auto& [from, to] : kSteps) ReplaceAll(out, from, to);
  return out;
}

}  // namespace orvessa::text
