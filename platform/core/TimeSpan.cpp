/*
 * Builds durations from unit counts or components, does overflow-checked arithmetic on their ticks
 * and prints them. The From... factories go through FromUnits to TryTicksFromUnits, which converts
 * and reports failure without logging; FromUnits adds the log entry. Operators never wrap around:
 * on overflow they log an error and return the nearest limit.
 */
#include "platform/core/TimeSpan.h"

#include <cmath>
#include <ostream>

#include "platform/core/Log.h"

namespace Corvel::Platform {
namespace {

int64_t Saturated(bool negative) { return negative ? INT64_MIN : INT64_MAX; }

TimeSpan FromUnits(double value, int64_t ticksPerUnit, const char* unitName) {
  int64_t ticks = 0;
  // On failure ticks already holds the substitute, 0 or a limit, so it is both logged and
  // returned.
  if (!TimeSpan::TryTicksFromUnits(value, ticksPerUnit, ticks))
    Log::Error("TimeSpan from {0} {1} is out of range; using {2} ticks.", value, unitName, ticks);
  return TimeSpan(ticks);
}

int64_t CheckedSum(int64_t a, int64_t b, const char* what) {
  int64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) {
    Log::Error("TimeSpan {0} overflows; the result is saturated.", what);
    // A sum overflows only when both operands have the same sign, so the sign of b gives the
    // direction.
    return Saturated(b < 0);
  }
  return sum;
}

}  // namespace

bool TimeSpan::TryTicksFromUnits(double value, int64_t ticksPerUnit, int64_t& ticks) {
  if (std::isnan(value)) {
    ticks = 0;
    return false;
  }
  // Whole units and the fraction are converted apart, so 0.3 s is 3,000,000 ticks, not 2,999,999.
  const double whole = std::trunc(value);
  // 2^63 is exact as a double, while INT64_MAX is not. For seconds the limit is about
  // 922,337,203,685.48.
  const double limit = 9223372036854775808.0 / static_cast<double>(ticksPerUnit);
  // Tested before the cast below, because converting an out-of-range double to int64_t is
  // undefined; infinities stop here too.
  if (!(std::fabs(whole) < limit)) {
    ticks = Saturated(value < 0);
    return false;
  }
  int64_t wholeTicks = 0;
  // The fraction has the sign of the value: -1.5 s gives -10,000,000 and -5,000,000 ticks,
  // -15,000,000 together.
  const int64_t fractionTicks = std::llround((value - whole) * static_cast<double>(ticksPerUnit));
  // The limit check covers whole units only, so the fraction can still tip the sum over:
  // 922,337,203,685.5 s passes it and overflows in the addition.
  if (__builtin_mul_overflow(static_cast<int64_t>(whole), ticksPerUnit, &wholeTicks) ||
      __builtin_add_overflow(wholeTicks, fractionTicks, &ticks)) {
    ticks = Saturated(value < 0);
    return false;
  }
  return true;
}

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

// The int64_t constants widen each int before multiplying. Components simply add up, so 90 minutes
// is 54,000,000,000 ticks, the same as 1 h 30 min.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    // 32-bit components cannot overflow 64-bit ticks: the largest sum is about 2^31 days.
    : ticks_(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond +
             milliseconds * TicksPerMillisecond) {}

TimeSpan TimeSpan::FromMilliseconds(double value) { return FromUnits(value, TicksPerMillisecond, "milliseconds"); }
TimeSpan TimeSpan::FromSeconds(double value) { return FromUnits(value, TicksPerSecond, "seconds"); }
TimeSpan TimeSpan::FromMinutes(double value) { return FromUnits(value, TicksPerMinute, "minutes"); }
TimeSpan TimeSpan::FromHours(double value) { return FromUnits(value, TicksPerHour, "hours"); }
TimeSpan TimeSpan::FromDays(double value) { return FromUnits(value, TicksPerDay, "days"); }

TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan(CheckedSum(a.ticks_, b.ticks_, "sum")); }

TimeSpan operator-(TimeSpan a, TimeSpan b) {
  int64_t difference = 0;
  if (__builtin_sub_overflow(a.ticks_, b.ticks_, &difference)) {
    Log::Error("TimeSpan difference overflows; the result is saturated.");
    // A difference overflows only when the signs differ: taking away a positive b can only pass
    // the minimum, a negative b only the maximum.
    return TimeSpan(Saturated(b.ticks_ > 0));
  }
  return TimeSpan(difference);
}

TimeSpan TimeSpan::operator-() const {
  // The lowest value has no positive counterpart in 64 bits, so negating it would be undefined.
  if (ticks_ == INT64_MIN) {
    Log::Error("TimeSpan negation overflows; the result is saturated.");
    return MaxValue();
  }
  return TimeSpan(-ticks_);
}

std::string TimeSpan::ToString() const {
  const bool negative = ticks_ < 0;
  // Unsigned magnitude, so MinValue prints without overflow.
  const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
  const uint64_t days = magnitude / TicksPerDay;
  // Hours wrap at 24 because whole days are printed apart: 25 hours gives "1.01:00:00".
  const uint64_t hours = magnitude / TicksPerHour % 24;
  const uint64_t minutes = magnitude / TicksPerMinute % 60;
  const uint64_t seconds = magnitude / TicksPerSecond % 60;
  const uint64_t fraction = magnitude % TicksPerSecond;
  std::string text = negative ? "-" : "";
  if (days != 0) text += fmt::format("{}.", days);
  text += fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
  // Padded to seven digits because the remainder counts ticks: 1 ms is 10,000 ticks and must print
  // as ".0010000".
  if (fraction != 0) text += fmt::format(".{:07}", fraction);
  return text;
}

std::ostream& operator<<(std::ostream& out, TimeSpan span) { return out << span.ToString(); }

}  // namespace Corvel::Platform
