#pragma once

#include <chrono>
#include <string_view>

// Weekday and month names as the player shows them; the Persian ones are Windows-1256 bytes.
namespace orvessa::text {

// "Monday" to "Sunday".
std::string_view EnglishWeekdayName(std::chrono::weekday day);
std::string_view PersianWeekdayName(std::chrono::weekday day);
// Month 1 (Farvardin) to 12 (Esfand) of the Persian calendar; empty outside that range.
std::string_view PersianMonthName(int month);

}  // namespace orvessa::text
