#include "script/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "script/evaluate.h"
#include "script/script_error.h"

namespace orvessa::script {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Integers below 10^15 have at most 15 digits, so they are written exactly as they are.
bool IsSmallInteger(double value) {
  return std::abs(value) < 1e15 && value == std::trunc(value);
}

// Significant digits of the shortest text that reads back as the positive value.
std::ptrdiff_t ShortestDigitCount(double value) {
  char buffer[32];
  const char* end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
  const std::ptrdiff_t mantissa = std::find(static_cast<const char*>(buffer), end, 'e') - buffer;
  return mantissa > 1 ? mantissa - 1 : mantissa;  // less the "."
}

std::string WrittenFromDigits(bool negative, std::string_view digits, int exponent) {
  std::string out = negative ? "-" : "";
  // Fixed notation for at most 15 digits before the point and a magnitude of at least
  // 0.00001; otherwise the exponent has no "+" and no leading zeros: "1E20", "1.5E-6".
  if (exponent > 14 || exponent < -5) {
    out += digits[0];
    if (digits.size() > 1) {
      out += '.';
      out += digits.substr(1);
    }
    out += 'E';
    out += std::to_string(exponent);
    return out;
  }
  if (exponent < 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out += digits;
    return out;
  }
  const auto whole = static_cast<std::size_t>(exponent) + 1;
  if (digits.size() <= whole) {
    out += digits;
    out.append(whole - digits.size(), '0');
    return out;
  }
  out += digits.substr(0, whole);
  out += '.';
  out += digits.substr(whole);
  return out;
}

}  // namespace

std::string FormatNumber(double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) return "0";
  if (IsSmallInteger(value)) return std::to_string(static_cast<std::int64_t>(value));
  // 15 significant digits, correctly rounded: "d.dddddddddddddde+XX".
  char buffer[32];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
  const std::string_view written(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const bool negative = written[0] == '-';
  const auto e = written.find('e');
  std::string digits;
  for (char c : written.substr(negative ? 1 : 0, e - (negative ? 1 : 0))) {
    if (c != '.') digits += c;
  }
  digits.erase(digits.find_last_not_of('0') + 1);
  int exponent = 0;
  const auto exponent_text = written.substr(e + 1);
  std::from_chars(exponent_text.data() + (exponent_text[0] == '+' ? 1 : 0),
                  exponent_text.data() + exponent_text.size(), exponent);
  return WrittenFromDigits(negative, digits, exponent);
}

std::optional<double> ReadNumber(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  const bool negative = text[0] == '-';
  if (text[0] == '-' || text[0] == '+') text.remove_prefix(1);
  std::size_t i = 0;
  std::size_t digits = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) ++digits;
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && IsDigit(text[i]); ++i) ++digits;
  }
  if (digits == 0) return std::nullopt;
  bool negative_exponent = false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative_exponent = text[i++] == '-';
    const std::size_t exponent_start = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    if (i == exponent_start) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Too small to be told from zero counts as zero; too large is no number at all.
    if (!negative_exponent) return std::nullopt;
    value = 0;
  } else if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

double PlainOperandValueOfAny(double value) {
  if (value >= 0 && IsSmallInteger(value)) return value == 0 ? 0.0 : value;
  // When the shortest text that reads back as the value has at most 15 digits, it is also the
  // nearest 15-digit one, so the written form reads back unchanged.
  if (value >= 0.00001 && std::isfinite(value) && ShortestDigitCount(value) <= 15) return value;
  const std::string written = FormatNumber(value);
  if (written.find_first_of("+-*/^") != std::string::npos) return NAN;
  return ReadNumber(written).value_or(NAN);
}

std::int64_t RoundToInteger(double value) {
  // Both bounds are -2^63 and 2^63, exact in a double.
  if (!(value >= -9223372036854775808.0 && value < 9223372036854775808.0)) {
    throw ScriptError(kParsingFailed);
  }
  return static_cast<std::int64_t>(std::nearbyint(value));
}

}  // namespace orvessa::script
