#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace orvessa::script {

struct Runtime;

struct PlainMarker {
  std::string_view marker;
  std::string (*value)(Runtime& runtime);
};

// Which occurrences of a call text take its value.
enum class CallMatch {
  kExact,    // every one, letter case as written
  kAnyCase,  // every one, in any letter case
  kFirst,    // only the first
};

struct CallMarker {
  std::string_view marker;
  CallMatch match;
  bool to_end;    // the call text runs from the marker to the end of the expression
  int arguments;  // the last one takes the rest of the list, commas and all
  int required;
  std::string (*value)(Runtime& runtime, std::span<const std::string> arguments);
};

// The markers without arguments, in the order in which they are replaced.
std::span<const PlainMarker> PlainMarkers();
// The calls whose values come from their texts and numbers alone, and those that ask the
// world outside; ReplaceMarkers puts them in the order of the language.
std::span<const CallMarker> ComputedCallMarkers();
std::span<const CallMarker> WorldCallMarkers();

// Arguments as the tables name their kinds.
std::string TextArgument(Runtime& runtime, std::string_view argument);
double NumberArgument(Runtime& runtime, std::string_view argument);
std::int64_t IntegerArgument(Runtime& runtime, std::string_view argument);
int SmallIntegerArgument(Runtime& runtime, std::string_view argument);

// Results as the evaluator writes them back into the text.
std::string WrittenNumber(double value);
std::string WrittenFlag(bool flag);
std::string WrittenInteger(std::int64_t value);

}  // namespace orvessa::script
