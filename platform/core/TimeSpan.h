// TimeSpan: a signed duration counted in 100-nanosecond ticks, the unit DateTime uses.
// Components (Days, Hours, ...) are the parts within their unit, truncated toward zero, so the
// minutes component of 1 h 2 min 5 s is 2 and of -1 h 2 min 5 s is -2. Totals are doubles.
#pragma once
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>

#include <fmt/format.h>

namespace Corvel::Platform {

class TimeSpan {
 public:
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = TicksPerMillisecond * 1000;
  static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
  static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
  static constexpr int64_t TicksPerDay = TicksPerHour * 24;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  // Components may be out of their usual range (90 minutes is fine); the sum must fit.
  TimeSpan(int hours, int minutes, int seconds);
  TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

  static constexpr TimeSpan Zero() { return TimeSpan(0); }
  static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }
  static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }

  // Fractions are rounded to the nearest tick. NaN gives Zero and an out-of-range value saturates;
  // both are logged as errors.
  static TimeSpan FromMilliseconds(double value);
  static TimeSpan FromSeconds(double value);
  static TimeSpan FromMinutes(double value);
  static TimeSpan FromHours(double value);
  static TimeSpan FromDays(double value);

  constexpr int64_t Ticks() const { return ticks_; }
  constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

  double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
  double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

  TimeSpan Duration() const { return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_); }

  // Sums and differences that overflow saturate and are logged as errors.
  friend TimeSpan operator+(TimeSpan a, TimeSpan b);
  friend TimeSpan operator-(TimeSpan a, TimeSpan b);
  TimeSpan operator-() const;
  TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

  friend constexpr bool operator==(TimeSpan a, TimeSpan b) = default;
  friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) = default;

  // "[-][d.]hh:mm:ss[.fffffff]", the fraction only when non-zero.
  std::string ToString() const;

  // Converts a count of units to ticks, rounding the fraction to the nearest tick; false when
  // the value is NaN or does not fit, with `ticks` saturated (0 for NaN).
  static bool TryTicksFromUnits(double value, int64_t ticksPerUnit, int64_t& ticks);

 private:
  int64_t ticks_ = 0;
};

std::ostream& operator<<(std::ostream& out, TimeSpan span);

}  // namespace Corvel::Platform

template <>
struct fmt::formatter<Corvel::Platform::TimeSpan> : fmt::formatter<std::string> {
  auto format(Corvel::Platform::TimeSpan span, format_context& ctx) const {
    return fmt::formatter<std::string>::format(span.ToString(), ctx);
  }
};
