#include "services/persian_calendar.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>

namespace orvessa::services {

static std::ostream& operator<<(std::ostream& out, const PersianDate& date) {
  return out << date.year << '/' << date.month << '/' << date.day;
}

namespace {

TEST(ToShamsi, KnownDates) {
  struct Case {
    GregorianDate gregorian;
    PersianDate persian;
  };
  const Case cases[] = {
      // The new year moves between 20 and 21 March with the Gregorian flag.
      {{2024, 3, 19}, {1402, 12, 29}},
      {{2024, 3, 20}, {1403, 1, 1}},
      // A Persian leap year ends with the thirtieth of month 12.
      {{2025, 3, 20}, {1403, 12, 30}},
      {{2025, 3, 21}, {1404, 1, 1}},
      // Month boundaries through the year.
      {{2024, 1, 1}, {1402, 10, 11}},
      {{2021, 1, 20}, {1399, 11, 1}},
      {{2024, 7, 22}, {1403, 5, 1}},
      {{2024, 9, 22}, {1403, 7, 1}},
      {{2024, 12, 21}, {1403, 10, 1}},
      {{2000, 2, 29}, {1378, 12, 10}},
      {{1979, 2, 11}, {1357, 11, 22}},
      // 2100 counts as a leap year although it has no 29 February.
      {{2100, 3, 1}, {1478, 12, 11}},
      {{2100, 2, 28}, {1478, 12, 9}},
      // Outside the flagged years nothing shifts: the new year stays on 21 March.
      {{2404, 3, 20}, {1782, 12, 29}},
      {{2404, 3, 21}, {1783, 1, 1}},
      {{1500, 1, 1}, {878, 10, 11}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.gregorian.year << '-' << c.gregorian.month << '-' << c.gregorian.day);
    EXPECT_EQ(ToShamsi(c.gregorian), c.persian);
  }
}

TEST(ToShamsi, RejectsMonthOutsideTheYear) {
  EXPECT_THROW(ToShamsi({2024, 0, 1}), std::invalid_argument);
  EXPECT_THROW(ToShamsi({2024, 13, 1}), std::invalid_argument);
}

int PersianMonthLength(int year, int month) {
  if (month <= 6) return 31;
  if (month <= 11) return 30;
  return year >= 975 && year <= 1775 && year % 4 == 3 ? 30 : 29;
}

PersianDate NextPersianDay(const PersianDate& date) {
  if (date.day < PersianMonthLength(date.year, date.month)) {
    return {date.year, date.month, date.day + 1};
  }
  if (date.month < 12) return {date.year, date.month + 1, 1};
  return {date.year + 1, 1, 1};
}

// Between century years every Gregorian day advances the Persian date by exactly one day, and
// the new year falls on 20 March in flagged years, on 21 March otherwise.
void ExpectContinuousDays(int first_year, int last_year) {
  using namespace std::chrono;
  const sys_days first = year_month_day{year{first_year}, January, day{1}};
  const sys_days last = year_month_day{year{last_year}, December, day{31}};
  PersianDate previous = ToShamsi({first_year, 1, 1});
  for (sys_days today = first + days{1}; today <= last; today += days{1}) {
    const year_month_day ymd{today};
    const GregorianDate gregorian{int(ymd.year()), int(unsigned(ymd.month())),
                                  int(unsigned(ymd.day()))};
    const PersianDate persian = ToShamsi(gregorian);
    SCOPED_TRACE(testing::Message()
                 << gregorian.year << '-' << gregorian.month << '-' << gregorian.day);
    ASSERT_EQ(persian, NextPersianDay(previous));
    if (persian.month == 1 && persian.day == 1) {
      EXPECT_EQ(gregorian.month, 3);
      EXPECT_EQ(gregorian.day, gregorian.year % 4 == 0 && gregorian.year <= 2396 ? 20 : 21);
      EXPECT_EQ(persian.year, gregorian.year - 621);
    }
    previous = persian;
  }
}

TEST(ToShamsi, DaysAdvanceOneByOneAroundThePresent) {
  ExpectContinuousDays(1997, 2031);
}

// The last flagged Gregorian year hands over to the unflagged ones without a gap or a repeat.
TEST(ToShamsi, DaysAdvanceOneByOneAtTheEndOfTheFlaggedYears) {
  ExpectContinuousDays(2393, 2399);
}

TEST(TodayLocal, GivesAValidDateOfThisCentury) {
  const GregorianDate today = TodayLocal();
  EXPECT_GE(today.year, 2024);
  EXPECT_LT(today.year, 2100);
  EXPECT_GE(today.month, 1);
  EXPECT_LE(today.month, 12);
  EXPECT_GE(today.day, 1);
  EXPECT_LE(today.day, 31);
}

}  // namespace
}  // namespace orvessa::services
