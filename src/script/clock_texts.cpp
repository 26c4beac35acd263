/*
 * Reads the machine's local clock and turns times and dates into text. Both time formats go
 * through ClockText, which pads the hour, minute and second to two digits each and puts the
 * caller's separator between them.
 */
#include "script/clock_texts.h"

#include <ctime>

namespace orvessa::script {
namespace {

std::string TwoDigits(int value) {
  // Keeps only the last two decimal digits, so 7 gives "07" and 123 gives "23".
  return {static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}

std::string ClockText(int hour, const LocalTime& time, std::string_view separator) {
  std::string text = TwoDigits(hour);
  text.append(separator).append(TwoDigits(time.minute));
  text.append(separator).append(TwoDigits(time.second));
  return text;
}

}  // namespace

LocalTime NowLocal() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  // std::tm counts years from 1900 and months from 0, hence the two offsets.
  return LocalTime{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                   parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

std::string Time12Text(const LocalTime& time, std::string_view separator) {
  // Hour 0 shows as 12 AM, 12 as 12 PM and 13 as 1 PM.
  const int hour = time.hour % 12 == 0 ? 12 : time.hour % 12;
  return ClockText(hour, time, separator) + (time.hour < 12 ? " AM" : " PM");
}

std::string Time24Text(const LocalTime& time, std::string_view separator) {
  return ClockText(time.hour, time, separator);
}

std::string DateText(int year, int month, int day, std::string_view separator) {
  std::string text = std::to_string(year);
  text.append(separator).append(std::to_string(month));
  text.append(separator).append(std::to_string(day));
  return text;
}

}  // namespace orvessa::script
