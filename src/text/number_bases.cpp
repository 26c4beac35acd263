/*
 * Parses and prints integers in bases 2, 8, 10 and 16. The parsers accumulate in unsigned 32-bit
 * values, so overflow wraps instead of being undefined, and they convert to signed only at the
 * end.
 */
#include "text/number_bases.h"

#include <algorithm>
#include <stdexcept>

#include "text/ascii_case.h"

namespace orvessa::text {
namespace {

int HexDigitValue(char c) {
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // '0' falls through to the same 0 as non-digits. Callers upper-case the character first, so 'a'
  // to 'f' reach the first test.
  if (c >= '1' && c <= '9') return c - '0';
  return 0;
}

// Digit values of the characters from the right, each times base^k, summed modulo 2^32.
template <typename DigitValue>
std::int32_t SumOfDigits(std::string_view text, std::uint32_t base, DigitValue digit_value) {
  std::uint32_t sum = 0;
  std::uint32_t weight = 1;
  for (auto it = text.rbegin(); it != text.rend(); ++it) {
    sum += static_cast<std::uint32_t>(digit_value(*it)) * weight;
    // The weight wraps to 0 at 2^32 for base 2 and at 8^11 for base 8, so places beyond that add
    // nothing. For example, BinToInt("101") is 5.
    weight *= base;
  }
  return static_cast<std::int32_t>(sum);
}

std::string DigitsOf(std::uint64_t magnitude, unsigned base) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  // The loop runs at least once, so 0 gives "0".
  do {
    out.push_back(kDigits[magnitude % base]);
    magnitude /= base;
  } while (magnitude != 0);
  std::reverse(out.begin(), out.end());
  return out;
}

std::string SignedDigits(std::int32_t value, unsigned base) {
  // Widening first lets -2^31 be negated: IntToBin(INT32_MIN) is "-1" followed by 31 zeros.
  const std::int64_t wide = value;
  const std::string digits = DigitsOf(static_cast<std::uint64_t>(wide < 0 ? -wide : wide), base);
  return value < 0 ? "-" + digits : digits;
}

}  // namespace

std::int32_t HexToInt(std::string_view text) {
  std::uint32_t sum = 0;
  unsigned place = 0;
  for (auto it = text.rbegin(); it != text.rend(); ++it, ++place) {
    const auto digit = static_cast<std::uint32_t>(HexDigitValue(AsciiUpper(*it)));
    // "1F" gives 15 << 0 plus 1 << 4, which is 31. The modulo keeps each shift below 32, since
    // shifting a 32-bit value by 32 is undefined.
    sum += digit << ((4 * place) % 32);
  }
  return static_cast<std::int32_t>(sum);
}

std::int32_t BinToInt(std::string_view text) {
  return SumOfDigits(text, 2, [](char c) { return c == '1' ? 1 : 0; });
}

std::int32_t OctToInt(std::string_view text) {
  return SumOfDigits(text, 8, [](char c) { return c >= '0' && c <= '7' ? c - '0' : 0; });
}

std::string IntToBin(std::int32_t value) {
  return SignedDigits(value, 2);
}

std::string IntToOct(std::int32_t value) {
  return SignedDigits(value, 8);
}

std::string IntToHexText(std::int64_t value) {
  return DigitsOf(static_cast<std::uint64_t>(value), 16);
}

std::string ZeroPad(std::int64_t number, int width) {
  std::string out = std::to_string(number);
  if (static_cast<int>(out.size()) < width) out.insert(0, width - out.size(), '0');
  return out;
}

std::int32_t StrToIntStrict(std::string_view text) {
  const auto fail = [text]() {
    return std::runtime_error("'" + std::string(text) + "' is not a valid integer value");
  };
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) throw fail();
  const bool negative = text[i] == '-';
  if (text[i] == '-' || text[i] == '+') ++i;
  if (i == text.size()) throw fail();
  std::int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    // Trailing blanks, and any other non-digit after the sign, throw.
    if (text[i] < '0' || text[i] > '9') throw fail();
    magnitude = magnitude * 10 + (text[i] - '0');
    // Checking at each step keeps magnitude far from int64 overflow. 2^31 itself is allowed so
    // that "-2147483648" converts; the check below then rejects "2147483648".
    if (magnitude > std::int64_t{1} << 31) throw fail();
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value > INT32_MAX) throw fail();
  return static_cast<std::int32_t>(value);
}

}  // namespace orvessa::text
