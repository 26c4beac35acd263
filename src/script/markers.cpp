/*
 * Turns the markers of an expression text into their values as text. Plain markers are handled
 * first; then each call kind, in the order of kCallOrder, is found, cut at its first ")" outside
 * quotes or at the text's end, split into arguments and evaluated by its table entry from the
 * other marker files. The helpers below turn those arguments into texts and numbers and turn the
 * results back into text, and every failure throws ScriptError(kParsingFailed).
 */
#include "script/markers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "script/evaluate.h"
#include "script/functions.h"
#include "script/marker_table.h"
#include "script/number_text.h"
#include "script/runtime.h"
#include "script/script_error.h"
#include "text/ascii_case.h"
#include "text/search.h"

namespace orvessa::script {
namespace {

// The calls in the order in which they are processed. Where one call is written inside
// another, this order decides whether it works: "@57%(@42%(#a))" does, "@42%(@57%(#a))" not.
constexpr std::string_view kCallOrder[] = {
    "@0%(", "@1%(",  "@5%(",  "@6%",   "@7%",   "@15%",  "@17%",  "@18%",  "@20%", "@21%",
    "@22%", "@36%",  "@37%(", "@77%(", "@78%(", "@38%(", "@39%(", "@40%(", "@41%", "@42%",
    "@43%", "@44%",  "@45%",  "@46%",  "@47%",  "@48%",  "@49%",  "@50%",  "@51%", "@52%",
    "@53%", "@54%",  "@55%",  "@56%",  "@57%",  "@58%",  "@59%",  "@60%",  "@61%", "@62%",
    "@63%", "@68%(", "@69%(", "@70%",  "@72%",  "@73%",  "@74%",
};

// Built once, on first use, from both tables; a marker that neither table has is skipped, and one
// found in both would be listed twice.
const std::vector<const CallMarker*>& CallsInOrder() {
  static const std::vector<const CallMarker*> calls = [] {
    std::vector<const CallMarker*> ordered;
    for (std::string_view marker : kCallOrder) {
      for (auto table : {ComputedCallMarkers(), WorldCallMarkers()}) {
        const auto found = std::find_if(table.begin(), table.end(),
                                        [&](const CallMarker& m) { return m.marker == marker; });
        if (found != table.end()) ordered.push_back(&*found);
      }
    }
    return ordered;
  }();
  return calls;
}

// Separated at the commas outside quotes; the last argument keeps the rest of the list.
std::vector<std::string> SplitArguments(std::string_view list, int count) {
  std::vector<std::string> arguments;
  // Stops one short of count so that the last argument keeps the rest: "x,y,z" with count 2 gives
  // "x" and "y,z". A count of 0 or 1, or an empty list, still yields exactly one argument.
  while (static_cast<int>(arguments.size()) + 1 < count) {
    const int comma = text::FindOutsideQuotes('"', ",", list, 1);
    if (comma == text::kNotFoundOutsideQuotes) break;
    arguments.emplace_back(list.substr(0, static_cast<std::size_t>(comma) - 1));
    list.remove_prefix(static_cast<std::size_t>(comma));
  }
  arguments.emplace_back(list);
  return arguments;
}

// The call text after its first "(" without its last character, as the call is cut.
std::string_view ArgumentList(std::string_view call) {
  const auto open = call.find('(');
  const std::size_t from = open == std::string_view::npos ? 0 : open + 1;
  // For "@1%(#a)" the "(" is at index 3 and the result is "#a"; a call that ends at its "(" gives
  // an empty list.
  return from + 1 <= call.size() ? call.substr(from, call.size() - from - 1) : std::string_view();
}

// Scans left to right without overlap and never rescans an inserted value; unlike the plain
// markers, copies inside quotes are replaced too.
std::string ReplaceEvery(std::string_view text, std::string_view call, std::string_view value,
                         bool any_case) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto piece = text.substr(i, call.size());
    if (piece.size() == call.size() &&
        (any_case ? text::AsciiEqualIgnoringCase(piece, call) : piece == call)) {
      out += value;
      i += call.size();
    } else {
      out += text[i++];
    }
  }
  return out;
}

void ReplaceCalls(Runtime& runtime, std::string& text, const CallMarker& kind) {
  for (auto at = text.find(kind.marker); at != std::string::npos; at = text.find(kind.marker)) {
    std::size_t length = text.size() - at;
    if (!kind.to_end) {
      // The first ")" outside quotes after the marker closes the call, so calls written inside
      // another must be replaced first: in "@57%(@42%(#a))" the @42% call comes first and is cut
      // as "@42%(#a)".
      const int close = text::FindOutsideQuotes('"', ")", std::string_view(text).substr(at), 1);
      // Without a ")" the call would be empty and could never be replaced.
      if (close == text::kNotFoundOutsideQuotes) throw ScriptError(kParsingFailed);
      length = static_cast<std::size_t>(close);
    }
    const std::string call = text.substr(at, length);
    const auto arguments = SplitArguments(ArgumentList(call), kind.arguments);
    // SplitArguments returns at least one argument, so a required count of 1 always passes.
    if (static_cast<int>(arguments.size()) < kind.required) throw ScriptError(kParsingFailed);
    const std::string value = kind.value(runtime, arguments);
    // Here only the found occurrence is replaced, so each identical call is evaluated on its own;
    // the other modes evaluate once and use that value for every copy of the call text.
    if (kind.match == CallMatch::kFirst) {
      text.replace(at, length, value);
    } else {
      text = ReplaceEvery(text, call, value, kind.match == CallMatch::kAnyCase);
    }
  }
}

}  // namespace

void ReplaceMarkers(Runtime& runtime, std::string& text) {
  for (const PlainMarker& plain : PlainMarkers()) {
    // A marker that is not in the text is skipped, so its value is never computed.
    if (text.find(plain.marker) == std::string::npos) continue;
    text = text::ReplaceOutsideQuotes(text, plain.marker, plain.value(runtime), '"');
  }
  for (const CallMarker* call : CallsInOrder()) ReplaceCalls(runtime, text, *call);
}

std::string TextArgument(Runtime& runtime, std::string_view argument) {
  return CallBuiltinFunction(runtime, argument);
}

double NumberArgument(Runtime& runtime, std::string_view argument) {
  return EvaluateExpression(runtime, argument);
}

std::int64_t IntegerArgument(Runtime& runtime, std::string_view argument) {
  return RoundToInteger(NumberArgument(runtime, argument));
}

int SmallIntegerArgument(Runtime& runtime, std::string_view argument) {
  const std::int64_t value = IntegerArgument(runtime, argument);
  // Values outside int, such as 3e9, throw rather than being truncated.
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    throw ScriptError(kParsingFailed);
  }
  return static_cast<int>(value);
}

std::string WrittenNumber(double value) {
  // Infinite and NaN results, such as the reciprocal tangent at 0 degrees, throw here, so
  // FormatNumber's "INF" and "NAN" texts never reach the expression.
  if (!std::isfinite(value)) throw ScriptError(kParsingFailed);
  return FormatNumber(value);
}

std::string WrittenFlag(bool flag) {
  return flag ? "1" : "0";
}

std::string WrittenInteger(std::int64_t value) {
  return std::to_string(value);
}

}  // namespace orvessa::script
