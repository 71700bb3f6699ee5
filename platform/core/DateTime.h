// DateTime: a calendar date and time of day as 64-bit ticks of 100 ns since 0001-01-01 00:00:00
// (proleptic Gregorian, years 1..9999), with a kind telling whether it is UTC, local or unspecified.
// Comparisons look at the ticks only, never at the kind. Local conversions follow the system time
// zone (the TZ variable; re-read on every conversion, so tests may set it).
// Out-of-range results are clamped to MinValue/MaxValue and logged; invalid components give
// MinValue and an error in the log.
#pragma once
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "platform/core/TimeSpan.h"

namespace Corvel::Platform {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
 public:
  static constexpr int64_t MinTicks = 0;
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
  // 1970-01-01 00:00:00.
  static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

  constexpr DateTime() = default;
  // Ticks outside MinTicks..MaxTicks are clamped and logged.
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue();
  static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }

  // The current time, read from Clock::Current() (injectable in tests and headless runs).
  static DateTime Now();
  static DateTime UtcNow();
  static DateTime Today();

  static bool IsLeapYear(int year);
  // 0 for a month or year out of range.
  static int DaysInMonth(int year, int month);
  static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);
  static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind, Unchecked{}); }

  int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
  int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
  int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
  int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
  Corvel::Platform::DayOfWeek DayOfWeek() const;
  int DayOfYear() const;  // 1..366
  DateTime Date() const;  // midnight of the same day, same kind
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

  DateTime AddTicks(int64_t ticks) const;
  DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
  // Fractions are rounded to the nearest tick.
  DateTime AddMilliseconds(double value) const;
  DateTime AddSeconds(double value) const;
  DateTime AddMinutes(double value) const;
  DateTime AddHours(double value) const;
  DateTime AddDays(double value) const;
  // The day is clamped to the end of the target month (Jan 31 + 1 month is Feb 28 or 29).
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const { return AddMonths(years * 12); }

  // Unspecified counts as UTC for ToLocalTime and as local for ToUniversalTime.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;

  static DateTime FromUnixSeconds(int64_t seconds);       // a UTC date-time
  static DateTime FromUnixMilliseconds(int64_t milliseconds);
  // Seconds since 1970-01-01 00:00 UTC, truncated toward zero; a date-time not marked UTC is
  // taken as local time and converted first.
  int64_t ToUnixSeconds() const;
  int64_t ToUnixMilliseconds() const;

  // Custom format: yyyy yyy yy y, MMMM MMM MM M, dddd ddd dd d, HH H, hh h, mm m, ss s, f..fffffff,
  // tt t (AM/PM), 'quoted' or "quoted" text, \x escapes one character; anything else is literal.
  // Month and day names are English.
  std::string ToString(std::string_view format) const;
  // "yyyy-MM-dd HH:mm:ss".
  std::string ToString() const { return ToString("yyyy-MM-dd HH:mm:ss"); }
  // "yyyy-MM-ddTHH:mm:ss.fffffff", with "Z" for UTC; TryParse reads it back tick for tick.
  std::string ToIsoString() const;

  // Accepts "yyyy-MM-dd", "yyyy-MM-dd HH:mm:ss" and "yyyy-MM-ddTHH:mm:ss", each time form with an
  // optional fraction of 1..7 digits and an optional trailing "Z" (which gives a UTC kind;
  // otherwise the kind is Unspecified). Nothing else, no surrounding spaces. On failure `result`
  // is MinValue.
  static bool TryParse(std::string_view text, DateTime& result);

  friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.ticks_ - b.ticks_); }
  friend DateTime operator+(DateTime a, TimeSpan b) { return a.AddTicks(b.Ticks()); }
  friend DateTime operator-(DateTime a, TimeSpan b);
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

  friend bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
  friend std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

 private:
  struct Unchecked {};
  constexpr DateTime(int64_t ticks, DateTimeKind kind, Unchecked) : ticks_(ticks), kind_(kind) {}
  static DateTime FromComponents(int year, int month, int day, int hour, int minute, int second, int millisecond,
                                 DateTimeKind kind);

  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

const char* DateTimeKindName(DateTimeKind kind);
std::ostream& operator<<(std::ostream& out, DateTime value);

}  // namespace Corvel::Platform

template <>
struct fmt::formatter<Corvel::Platform::DateTime> : fmt::formatter<std::string> {
  auto format(Corvel::Platform::DateTime value, format_context& ctx) const {
    return fmt::formatter<std::string>::format(value.ToString(), ctx);
  }
};
