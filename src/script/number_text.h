#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace orvessa::script {

// The message of every failed numeric evaluation.
inline constexpr char kParsingFailed[] = "Parsing integer failed.";

// A number as scripts write it: blanks, an optional sign, digits with an optional "."
// fraction, an optional exponent of "E" or "e", an optional sign and digits, blanks; nothing
// else. "." is the decimal separator whatever the locale.
std::optional<double> ReadNumber(std::string_view text);

// What FormatNumber(value) reads back as, when that text holds no operator character: the
// value with at most 15 significant digits, as an expression text carries it. NaN for a
// negative value or one written like "1.5E-6", whose sign would take part in the arithmetic,
// and for a value that is no finite number.
double PlainOperandValueOfAny(double value);
// The same, with the small integers that counting loops meet taken without a call.
inline double PlainOperandValue(double value) {
  // Integers below 10^15 are written exactly as they are; -0 is written as 0.
  if (value >= 0 && value < 1e15 && value == static_cast<double>(static_cast<std::int64_t>(value)))
    return value == 0 ? 0.0 : value;
  return PlainOperandValueOfAny(value);
}

// The nearest integer, ties to even. ScriptError "Parsing integer failed." when there is none
// in 64 bits.
std::int64_t RoundToInteger(double value);

}  // namespace orvessa::script
