// The numbered text functions that read the clock.
#include <chrono>

#include "script/clock_texts.h"
#include "script/function_call.h"
#include "services/persian_calendar.h"
#include "text/ascii_case.h"
#include "text/persian_names.h"

namespace orvessa::script {
namespace {

// The default applies only when no argument is written; one that evaluates to empty gives no
// separator at all.
std::string Separator(const FunctionCall& call, std::string_view unwritten) {
  return call.Written(1) ? call.Text(1) : std::string(unwritten);
}

// Converts the local Gregorian date to the Shamsi calendar.
services::PersianDate PersianToday(const LocalTime& now) {
  return services::ToShamsi(services::GregorianDate{now.year, now.month, now.day});
}

// Both times default to ":" as the separator, and both dates default to "/".
std::string Time12(const FunctionCall& call) {
  const std::string separator = Separator(call, ":");
  return Time12Text(NowLocal(), separator);
}

std::string Time24(const FunctionCall& call) {
  const std::string separator = Separator(call, ":");
  return Time24Text(NowLocal(), separator);
}

std::string GregorianDateText(const FunctionCall& call) {
  const std::string separator = Separator(call, "/");
  // The clock is read once, so the year, month and day all come from the same moment.
  const LocalTime now = NowLocal();
  return DateText(now.year, now.month, now.day, separator);
}

std::string PersianDateText(const FunctionCall& call) {
  const std::string separator = Separator(call, "/");
  const services::PersianDate today = PersianToday(NowLocal());
  return DateText(today.year, today.month, today.day, separator);
}

std::string WeekdayName(const FunctionCall& call) {
  // With no argument the weekday name is English. "shamsi" in any letter case gives the Persian
  // name, and any other calendar gives empty text.
  const std::string calendar = call.Written(1) ? call.Text(1) : std::string();
  const LocalTime now = NowLocal();
  // A chrono date is built from the local date to find its weekday.
  const std::chrono::weekday day{std::chrono::sys_days{
      std::chrono::year{now.year} / std::chrono::month{static_cast<unsigned>(now.month)} /
      std::chrono::day{static_cast<unsigned>(now.day)}}};
  if (calendar.empty()) return std::string(text::EnglishWeekdayName(day));
  if (text::AsciiEqualIgnoringCase(calendar, "shamsi")) {
    return std::string(text::PersianWeekdayName(day));
  }
  return {};
}

// Any arguments are ignored.
std::string PersianMonthName(const FunctionCall&) {
  return std::string(text::PersianMonthName(PersianToday(NowLocal()).month));
}

// Each function is listed under its number: 12 and 13 are the 12- and 24-hour times, 14 and 15 the
// Gregorian and Persian dates, 16 the weekday and 17 the Persian month name.
constexpr NumberedFunction kFunctions[] = {
    {12, Time12},          {13, Time24},      {14, GregorianDateText},
    {15, PersianDateText}, {16, WeekdayName}, {17, PersianMonthName},
};

}  // namespace

// The span views a static table, so it stays valid for the whole run.
std::span<const NumberedFunction> ClockFunctions() {
  return kFunctions;
}

}  // namespace orvessa::script
