/*
 * Tests conversions between 32-bit integers and binary, octal and hex text, zero padding, and the
 * strict decimal parser with its error message.
 */
#include "text/number_bases.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace orvessa::text {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

TEST(NumberBases, TextToInt) {
  struct Case {
    // Each case holds a pointer to one of the three converters, so a single table covers them all.
    std::int32_t (*convert)(std::string_view);
    std::string text;
    std::int32_t expected;
  };
  const Case cases[] = {
      {HexToInt, "ff", 255},
      {HexToInt, "7FFFFFFF", kMax},
      {HexToInt, "FFFFFFFF", -1},
      {HexToInt, "1g", 16},        // a non-digit still takes a place
      {HexToInt, "100000001", 2},  // the ninth digit wraps onto the lowest
      {HexToInt, "", 0},
      {BinToInt, "1x1", 5},
      {BinToInt, std::string(32, '1'), -1},
      {BinToInt, "1" + std::string(32, '0'), 0},
      {OctToInt, "17", 15},
      {OctToInt, "-10", 8},
      {OctToInt, "9", 0},
      {OctToInt, "37777777777", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.convert(c.text), c.expected);
  }
}

TEST(NumberBases, IntToText) {
  EXPECT_EQ(IntToBin(5), "101");
  EXPECT_EQ(IntToBin(0), "0");
  EXPECT_EQ(IntToBin(-5), "-101");
  // kMin is written as a minus sign and 31 zeros, so its magnitude of 2^31 does not overflow.
  EXPECT_EQ(IntToBin(kMin), "-1" + std::string(31, '0'));
  EXPECT_EQ(IntToOct(-8), "-10");
  EXPECT_EQ(IntToOct(kMax), "17777777777");

  EXPECT_EQ(IntToHexText(255), "FF");
  EXPECT_EQ(IntToHexText(0), "0");
  // The value is widened to 64 bits, so -1 fills all 16 hex digits. 0x1234567890 shows that values
  // past 32 bits are accepted.
  EXPECT_EQ(IntToHexText(std::int32_t{-1}), "FFFFFFFFFFFFFFFF");
  EXPECT_EQ(IntToHexText(0x1234567890), "1234567890");

  EXPECT_EQ(ZeroPad(5, 2), "05");
  EXPECT_EQ(ZeroPad(123, 2), "123");
  EXPECT_EQ(ZeroPad(0, 3), "000");
  // The minus sign counts toward the width and the zeros go in front of it.
  EXPECT_EQ(ZeroPad(-5, 4), "00-5");
}

TEST(NumberBases, StrToIntStrict) {
  EXPECT_EQ(StrToIntStrict("10"), 10);
  EXPECT_EQ(StrToIntStrict("+7"), 7);
  EXPECT_EQ(StrToIntStrict("  12"), 12);
  EXPECT_EQ(StrToIntStrict("-2147483648"), kMin);
  EXPECT_EQ(StrToIntStrict("2147483647"), kMax);
  // One leading sign and leading blanks are accepted. Trailing blanks, decimals, a $ prefix and
  // anything outside the int32 range throw.
  for (const char* bad : {"", " ", "x", "-", "12 ", "1.5", "$FF", "2147483648", "-2147483649",
                          "99999999999999999999"}) {
    EXPECT_THROW(StrToIntStrict(bad), std::runtime_error) << bad;
  }
  try {
    StrToIntStrict("abc");
    FAIL();
  } catch (const std::runtime_error& e) {
    // The message quotes the input in single quotes.
    EXPECT_STREQ(e.what(), "'abc' is not a valid integer value");
  }
}

}  // namespace
}  // namespace orvessa::text
