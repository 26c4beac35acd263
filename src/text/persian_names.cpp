#include "text/persian_names.h"

#include <array>

namespace orvessa::text {
namespace {

// Indexed by the C encoding of the weekday, Sunday first.
constexpr std::array<std::string_view, 7> kEnglishWeekdays{
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

constexpr std::array<std::string_view, 7> kPersianWeekdays{
    "\xED\x98\xD4\xE4\xC8\xE5",          // Sunday
    "\xCF\xE6\xD4\xE4\xC8\xE5",          // Monday
    "\xD3\xE5\x20\xD4\xE4\xC8\xE5",      // Tuesday
    "\x8D\xE5\xC7\xD1\xD4\xE4\xC8\xE5",  // Wednesday
    "\x81\xE4\xCC\xD4\xE4\xC8\xE5",      // Thursday
    "\xCC\xE3\xDA\xE5",                  // Friday
    "\xD4\xE4\xC8\xE5",                  // Saturday
};

constexpr std::array<std::string_view, 12> kPersianMonths{
    "\xDD\xD1\xE6\xD1\xCF\xED\xE4",      // Farvardin
    "\xC7\xD1\xCF\xED\xC8\xE5\xD4\xCA",  // Ordibehesht
    "\xCE\xD1\xCF\xC7\xCF",              // Khordad
    "\xCA\xED\xD1",                      // Tir
    "\xE3\xD1\xCF\xC7\xCF",              // Mordad
    "\xD4\xE5\xD1\xED\xE6\xD1",          // Shahrivar
    "\xE3\xE5\xD1",                      // Mehr
    "\xC2\xC8\xC7\xE4",                  // Aban
    "\xC2\xD0\xD1",                      // Azar
    "\xCF\xED",                          // Dey
    "\xC8\xE5\xE3\xE4",                  // Bahman
    "\xC7\xD3\xDD\xE4\xCF",              // Esfand
};

}  // namespace

std::string_view EnglishWeekdayName(std::chrono::weekday day) {
  return kEnglishWeekdays[day.c_encoding() % 7];
}

std::string_view PersianWeekdayName(std::chrono::weekday day) {
  return kPersianWeekdays[day.c_encoding() % 7];
}

std::string_view PersianMonthName(int month) {
  if (month < 1 || month > 12) return {};
  return kPersianMonths[month - 1];
}

}  // namespace orvessa::text
