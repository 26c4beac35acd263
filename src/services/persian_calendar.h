#pragma once

namespace orvessa::services {

struct GregorianDate {
  int year;
  int month;
  int day;

  bool operator==(const GregorianDate&) const = default;
};

struct PersianDate {
  int year;
  int month;
  int day;

  bool operator==(const PersianDate&) const = default;
};

// A fixed-rule approximation around the present: presentations show exactly what it gives, so it
// is kept as it is rather than replaced by an astronomical calendar.
// The month must be 1 to 12 (std::invalid_argument otherwise); the day is not checked.
PersianDate ToShamsi(GregorianDate date);

// Today's date on the machine's local clock.
GregorianDate TodayLocal();

}  // namespace orvessa::services
