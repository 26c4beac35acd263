/*
 * The calls whose values follow from their own texts and numbers: searching and counting in texts,
 * number bases, rounding, random numbers, trigonometry in degrees, absolute value, square root and
 * remainder. Each entry gets its arguments already split by ReplaceCalls, resolves them with
 * TextArgument or NumberArgument, and writes its result with WrittenInteger or WrittenNumber;
 * input these cannot handle throws kParsingFailed.
 */
#include <cmath>
#include <mutex>
#include <numbers>
#include <random>

#include "script/evaluate.h"
#include "script/marker_table.h"
#include "script/number_text.h"
#include "script/runtime.h"
#include "script/script_error.h"
#include "text/fields.h"
#include "text/number_bases.h"
#include "text/search.h"

namespace orvessa::script {
namespace {

using Arguments = std::span<const std::string>;

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// Reads the first argument as degrees and returns radians for std::sin, std::cos and std::tan.
double Degrees(Runtime& r, Arguments a) {
  return NumberArgument(r, a[0]) * kRadiansPerDegree;
}
std::string FromRadians(double radians) {
  return WrittenNumber(radians / kRadiansPerDegree);
}

// sqrt(1 - x^2), which the inverse sine and cosine are computed from; it needs |x| <= 1.
double CoLeg(double x) {
  const double square = 1 - x * x;
  // For x = 1.5 the square is -1.25, so the inverse sine and cosine of any value beyond 1 in size
  // throw.
  if (square < 0) throw ScriptError(kParsingFailed);
  return std::sqrt(square);
}

// 0 up to, not including, n; 0 when there is no such number.
std::int64_t RandomBelow(Runtime& r, std::int64_t n) {
  if (n <= 0) return 0;
  // Calls sharing this runtime draw from its one generator, one at a time under its mutex.
  std::lock_guard lock(r.random_mutex);
  return std::uniform_int_distribution<std::int64_t>(0, n - 1)(r.random);
}

std::string Random(Runtime& r, Arguments a) {
  const double first = NumberArgument(r, a[0]);
  if (a.size() == 1) return WrittenInteger(RandomBelow(r, RoundToInteger(first)));
  // The bounds are rounded apart: ("2.6", "5") gives span round(2.4) = 2 from base 3, so 3 or 4; a
  // second bound at or below the first gives span 0 and the base itself.
  const std::int64_t span = RoundToInteger(NumberArgument(r, a[1]) - first);
  return WrittenInteger(RoundToInteger(first) + RandomBelow(r, span));
}

std::string Modulo(Runtime& r, Arguments a) {
  // Operator % truncates toward zero, so the remainder takes the left operand's sign: -7 and 3
  // give -1.
  const std::int64_t left = IntegerArgument(r, a[0]);
  const std::int64_t right = IntegerArgument(r, a[1]);
  if (right == 0) throw ScriptError(kParsingFailed);
  // The remainder by -1 is 0; computing it could overflow for the lowest 64-bit value.
  return WrittenInteger(right == -1 ? 0 : left % right);
}

std::string CharCode(Runtime& r, Arguments a) {
  const std::string text = TextArgument(r, a[0]);
  if (text.empty()) throw ScriptError(kParsingFailed);
  // The first byte is read as unsigned, so bytes above 127 give 128 to 255 rather than negative
  // codes.
  return WrittenInteger(static_cast<unsigned char>(text[0]));
}

// Each entry gives marker, match mode, whether the call runs to the expression's end, argument
// count and required count; the order here does not matter, as CallsInOrder follows kCallOrder.
const CallMarker kComputedCallMarkers[] = {
    {"@0%(", CallMatch::kExact, false, 3, 3,
     [](Runtime& r, Arguments a) {
       // Each argument is bound to a variable first because C++ leaves the evaluation order of
       // function arguments unspecified; this fixes left-to-right resolution.
       const std::string sub = TextArgument(r, a[0]);
       const std::string text = TextArgument(r, a[1]);
       return WrittenInteger(text::NthPos(sub, text, SmallIntegerArgument(r, a[2]), false));
     }},
    {"@1%(", CallMatch::kExact, false, 1, 1,
     [](Runtime& r, Arguments a) {
       return WrittenInteger(static_cast<std::int64_t>(TextArgument(r, a[0]).size()));
     }},
    {"@37%(", CallMatch::kExact, false, 2, 2,
     [](Runtime& r, Arguments a) {
       const std::string sub = TextArgument(r, a[0]);
       return WrittenInteger(text::CountOf(sub, TextArgument(r, a[1])));
     }},
    {"@77%(", CallMatch::kExact, false, 2, 2,
     [](Runtime& r, Arguments a) {
       const std::string list = TextArgument(r, a[0]);
       return WrittenInteger(text::FieldCount(list, TextArgument(r, a[1])));
     }},
    {"@78%(", CallMatch::kExact, false, 3, 3,
     [](Runtime& r, Arguments a) {
       const std::string list = TextArgument(r, a[0]);
       const std::string separator = TextArgument(r, a[1]);
       return WrittenInteger(text::FieldIndex(list, separator, TextArgument(r, a[2])));
     }},
    {"@39%(", CallMatch::kAnyCase, false, 1, 1,
     [](Runtime& r, Arguments a) { return WrittenInteger(text::BinToInt(TextArgument(r, a[0]))); }},
    {"@40%(", CallMatch::kAnyCase, false, 1, 1,
     [](Runtime& r, Arguments a) { return WrittenInteger(text::OctToInt(TextArgument(r, a[0]))); }},
    {"@41%", CallMatch::kAnyCase, false, 1, 1,
     [](Runtime& r, Arguments a) { return WrittenInteger(text::HexToInt(TextArgument(r, a[0]))); }},
    {"@42%", CallMatch::kAnyCase, false, 1, 1,
     [](Runtime& r, Arguments a) { return WrittenInteger(IntegerArgument(r, a[0])); }},
    {"@43%", CallMatch::kFirst, true, 2, 1, Random},
    {"@44%", CallMatch::kFirst, false, 1, 1,
     [](Runtime& r, Arguments a) {
       // The argument is resolved as a text first, and that text is then evaluated as a number
       // expression.
       return WrittenNumber(EvaluateExpression(r, TextArgument(r, a[0])));
     }},
    {"@48%", CallMatch::kAnyCase, false, 1, 1, CharCode},
    {"@49%", CallMatch::kAnyCase, false, 1, 1,
     [](Runtime& r, Arguments a) { return WrittenNumber(std::sin(Degrees(r, a))); }},
    {"@50%", CallMatch::kAnyCase, false, 1, 1,
     [](Runtime& r, Arguments a) { return WrittenNumber(std::cos(Degrees(r, a))); }},
    {"@51%", CallMatch::kAnyCase, false, 1, 1,
     [](Runtime& r, Arguments a) { return WrittenNumber(std::tan(Degrees(r, a))); }},
    {"@52%", CallMatch::kAnyCase, false, 1, 1,
     [](Runtime& r, Arguments a) { return WrittenNumber(1 / std::tan(Degrees(r, a))); }},
    {"@53%", CallMatch::kAnyCase, false, 1, 1,
     [](Runtime& r, Arguments a) {
       const double x = NumberArgument(r, a[0]);
       // atan2(sqrt(1 - x²), x) is the inverse cosine in degrees: 0.5 gives 60 and -1 gives 180.
       return FromRadians(std::atan2(CoLeg(x), x));
     }},
    {"@54%", CallMatch::kAnyCase, false, 1, 1,
     [](Runtime& r, Arguments a) {
       const double x = NumberArgument(r, a[0]);
       // The swapped atan2 arguments give the inverse sine: 0.5 gives 30.
       return FromRadians(std::atan2(x, CoLeg(x)));
     }},
    {"@55%", CallMatch::kAnyCase, false, 1, 1,
     [](Runtime& r, Arguments a) { return FromRadians(std::atan(NumberArgument(r, a[0]))); }},
    {"@56%", CallMatch::kAnyCase, false, 1, 1,
     [](Runtime& r, Arguments a) {
       const double x = NumberArgument(r, a[0]);
       // At 0 the reciprocal would be infinite, so 90 is written directly; 1 gives 45 and -1 gives
       // -45, since std::atan stays within ±90.
       return x == 0 ? WrittenInteger(90) : FromRadians(std::atan(1 / x));
     }},
    {"@57%", CallMatch::kAnyCase, false, 1, 1,
     [](Runtime& r, Arguments a) { return WrittenNumber(std::abs(NumberArgument(r, a[0]))); }},
    {"@58%", CallMatch::kAnyCase, false, 1, 1,
     [](Runtime& r, Arguments a) {
       const double x = NumberArgument(r, a[0]);
       // Negative input throws instead of writing NaN.
       if (x < 0) throw ScriptError(kParsingFailed);
       return WrittenNumber(std::sqrt(x));
     }},
    {"@70%", CallMatch::kFirst, true, 2, 2, Modulo},
};

}  // namespace

std::span<const CallMarker> ComputedCallMarkers() {
  return kComputedCallMarkers;
}

}  // namespace orvessa::script
