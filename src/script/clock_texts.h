#pragma once

#include <string>
#include <string_view>

namespace orvessa::script {

struct LocalTime {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;
  int hour = 0;  // 0 to 23
  int minute = 0;
  int second = 0;
};

// The machine's local clock.
LocalTime NowLocal();

// Hour on the 12-hour clock (0 shown as 12), minute and second, two digits each, then a blank
// and "AM" or "PM".
std::string Time12Text(const LocalTime& time, std::string_view separator);
std::string Time24Text(const LocalTime& time, std::string_view separator);
// Year, month and day, unpadded.
std::string DateText(int year, int month, int day, std::string_view separator);

}  // namespace orvessa::script
