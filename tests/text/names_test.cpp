/*
 * Tests name lookups: weekday names in English and Persian, Persian month names for 1 to 12 and
 * empty text outside that range, and KeyCodeFromName.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "text/key_names.h"
#include "text/persian_names.h"

namespace orvessa::text {
namespace {

TEST(Names, WeekdaysAndMonths) {
  EXPECT_EQ(EnglishWeekdayName(std::chrono::Monday), "Monday");
  EXPECT_EQ(EnglishWeekdayName(std::chrono::Sunday), "Sunday");
  EXPECT_EQ(PersianWeekdayName(std::chrono::Saturday), "\xD4\xE4\xC8\xE5");
  EXPECT_EQ(PersianWeekdayName(std::chrono::Sunday), "\xED\x98\xD4\xE4\xC8\xE5");
  EXPECT_EQ(PersianWeekdayName(std::chrono::Friday), "\xCC\xE3\xDA\xE5");
  EXPECT_EQ(PersianMonthName(1), "\xDD\xD1\xE6\xD1\xCF\xED\xE4");
  EXPECT_EQ(PersianMonthName(12), "\xC7\xD3\xDD\xE4\xCF");
  EXPECT_EQ(PersianMonthName(0), "");
  EXPECT_EQ(PersianMonthName(13), "");
}

TEST(Names, KeyCodeFromName) {
  struct Case {
    std::string name;
    int code;
  };
  const Case cases[] = {
      {"F5", 116},     {"F1", 112},   {"F24", 135},      {"F25", 0},    {"F0", 0},
      {"ENTER", 13},   {"enter", 0},  {"NUM LOCK", 144}, {"RIGHT", 39}, {"ASCII32", 32},
      {"ASCII65", 65}, {"ASCII0", 0}, {"z", 122},        {"A", 65},     {"\xC8", 200},
      {"", 0},         {"AB", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KeyCodeFromName(c.name), c.code) << c.name;
  }
  // "ASCII" followed by no number or by non-digits throws rather than returning 0.
  EXPECT_THROW(KeyCodeFromName("ASCIIxyz"), std::runtime_error);
  EXPECT_THROW(KeyCodeFromName("ASCII"), std::runtime_error);
}

}  // namespace
}  // namespace orvessa::text
