/*
 * Turns ticks counted from 0001-01-01 into calendar fields and text, and back. DaysFromCivil and
 * CivilFromDays are the two halves of the calendar arithmetic; the component constructors,
 * AddMonths, TryParse and the field getters are built on them. Results that leave years 1..9999
 * are clamped, with a logged error in most paths, and the kind travels along with the ticks.
 * Conversions between local time and UTC ask the C library for the offset in force at an instant,
 * while the current time comes from Clock.
 */
#include "platform/core/DateTime.h"

#include <algorithm>
#include <ctime>
#include <ostream>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace Corvel::Platform {
namespace {

constexpr int64_t DaysFrom0001To1970 = 719'162;
constexpr const char* MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};
constexpr const char* DayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Days since 0001-01-01 for a valid civil date (proleptic Gregorian, 400-year eras).
int64_t DaysFromCivil(int64_t year, int month, int day) {
  // Years are counted from March, so January and February belong to the year before and the leap
  // day falls at the very end of a year.
  year -= month <= 2;
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yearOfEra = year - era * 400;
  // Month lengths from March on repeat in groups of five months with 153 days, which this integer
  // formula reproduces: March gives 0, April 31, May 61 days before the month.
  const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // For 1970-01-01 the year is 1969, era 4, year of era 369 and day of year 306, so dayOfEra is
  // 135080. Then 4 * 146097 + 135080 - 719468 is 0, leaving DaysFrom0001To1970.
  return era * 146097 + dayOfEra - 719468 + DaysFrom0001To1970;
}

struct CivilDate {
  int year, month, day;
};

// Inverse of DaysFromCivil, through the same March-based years and 400-year eras.
CivilDate CivilFromDays(int64_t daysSince0001) {
  const int64_t z = daysSince0001 - DaysFrom0001To1970 + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t dayOfEra = z - era * 146097;
  // Takes the leap days out before dividing by 365. On the last day of an era, 146096, this is
  // (146096 - 100 + 4 - 1) / 365 = 399; without the last term it would be 400, a year past the
  // era.
  const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
  const int month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
  // January and February were counted in the previous March-based year, so they get one year added
  // back.
  return {static_cast<int>(yearOfEra + era * 400 + (month <= 2)), month, day};
}

int64_t ClampTicks(int64_t ticks, const char* operation) {
  if (ticks < DateTime::MinTicks || ticks > DateTime::MaxTicks) {
    Log::Error("DateTime {0} gives {1} ticks, outside years 1..9999; the result is clamped.", operation, ticks);
    return std::clamp(ticks, DateTime::MinTicks, DateTime::MaxTicks);
  }
  return ticks;
}

// Division rounding down, where / rounds toward zero: FloorDiv(-1, 12) is -1, not 0. Instants
// before 1970 need this to land in the right second.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Seconds that local time is ahead of UTC at the given UTC instant.
int64_t LocalOffsetSeconds(int64_t utcUnixSeconds) {
  const time_t instant = static_cast<time_t>(utcUnixSeconds);
  std::tm local{};
  if (localtime_r(&instant, &local) == nullptr) {
    Log::Error("Local time of Unix second {0} is unknown to the system; treating it as UTC.", utcUnixSeconds);
    return 0;
  }
  // timegm reads the local fields as if they were UTC, so the difference to the real instant is
  // the offset, daylight saving included: 3600 for a zone one hour ahead.
  return static_cast<int64_t>(timegm(&local)) - utcUnixSeconds;
}

// Appends `value` with at least `width` digits.
void AppendNumber(std::string& out, int64_t value, int width) { out += fmt::format("{:0{}}", value, width); }

// Reads exactly `count` digits at `position`.
bool ReadDigits(std::string_view text, size_t& position, size_t count, int& value) {
  // On failure position stays where it was, but value may already hold some of the digits.
  if (position + count > text.size()) return false;
  value = 0;
  for (size_t i = 0; i < count; ++i) {
    const char c = text[position + i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  position += count;
  return true;
}

// Advances only on a match, so a caller can test for an optional character or try alternatives one
// after the other.
bool ReadChar(std::string_view text, size_t& position, char expected) {
  if (position >= text.size() || text[position] != expected) return false;
  ++position;
  return true;
}

}  // namespace

// Ticks from callers can be any int64, so they are clamped here before they are stored.
DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ClampTicks(ticks, "construction")), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : DateTime(FromComponents(year, month, day, 0, 0, 0, 0, kind)) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(FromComponents(year, month, day, hour, minute, second, 0, kind)) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : DateTime(FromComponents(year, month, day, hour, minute, second, millisecond, kind)) {}

DateTime DateTime::FromComponents(int year, int month, int day, int hour, int minute, int second, int millisecond,
                                  DateTimeKind kind) {
  if (!IsValid(year, month, day, hour, minute, second, millisecond)) {
    Log::Error("DateTime {0}-{1}-{2} {3}:{4}:{5}.{6} is not a valid date and time; using MinValue.", year, month, day,
               hour, minute, second, millisecond);
    return DateTime(0, kind, Unchecked{});
  }
  // IsValid has bounded every part, so the sum stays within years 1..9999 and needs no clamp.
  const int64_t ticks = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                        minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
                        millisecond * TimeSpan::TicksPerMillisecond;
  return DateTime(ticks, kind, Unchecked{});
}

DateTime DateTime::MaxValue() { return DateTime(MaxTicks, DateTimeKind::Unspecified, Unchecked{}); }

DateTime DateTime::Now() { return Clock::Current().Now(); }
DateTime DateTime::UtcNow() { return Clock::Current().UtcNow(); }
DateTime DateTime::Today() { return Now().Date(); }

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
  static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The 0 for a bad year or month also keeps the table index in range.
  if (year < 1 || year > 9999 || month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : Days[month - 1];
}

bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
         hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 && millisecond >= 0 &&
         millisecond < 1000;
}

// Each getter repeats the whole calendar calculation; code needing several fields should call
// CivilFromDays once, as ToString does.
int DateTime::Year() const { return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).year; }
int DateTime::Month() const { return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).month; }
int DateTime::Day() const { return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).day; }

Corvel::Platform::DayOfWeek DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<Corvel::Platform::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
  const int64_t days = ticks_ / TimeSpan::TicksPerDay;
  // Distance from January 1 of the same year, counted from 1: February 1 gives 31 + 1 = 32.
  return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1) + 1);
}

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_, Unchecked{}); }

DateTime DateTime::AddTicks(int64_t ticks) const {
  int64_t sum = 0;
  // On overflow the sum is saturated in the direction of the addition, so ClampTicks then picks
  // the correct end of the range rather than a wrapped value.
  if (__builtin_add_overflow(ticks_, ticks, &sum)) sum = ticks < 0 ? INT64_MIN : INT64_MAX;
  return DateTime(ClampTicks(sum, "addition"), kind_, Unchecked{});
}

DateTime DateTime::AddMilliseconds(double value) const { return Add(TimeSpan::FromMilliseconds(value)); }
DateTime DateTime::AddSeconds(double value) const { return Add(TimeSpan::FromSeconds(value)); }
DateTime DateTime::AddMinutes(double value) const { return Add(TimeSpan::FromMinutes(value)); }
DateTime DateTime::AddHours(double value) const { return Add(TimeSpan::FromHours(value)); }
DateTime DateTime::AddDays(double value) const { return Add(TimeSpan::FromDays(value)); }

DateTime DateTime::AddMonths(int months) const {
  const CivilDate date = CivilFromDays(ticks_ / TimeSpan::TicksPerDay);
  // Months are counted in one running number, in 64 bits so that a large int argument cannot
  // overflow. 2024-01 plus 1 month is 2024 * 12 + 0 + 1 = 24289, which splits back into year 2024
  // and month 2.
  const int64_t monthIndex = static_cast<int64_t>(date.year) * 12 + (date.month - 1) + months;
  const int64_t year = FloorDiv(monthIndex, 12);
  if (year < 1 || year > 9999) {
    Log::Error("DateTime adding {0} months leaves years 1..9999; the result is clamped.", months);
    return year < 1 ? DateTime(MinTicks, kind_, Unchecked{}) : DateTime(MaxTicks, kind_, Unchecked{});
  }
  const int month = static_cast<int>(monthIndex - year * 12) + 1;
  // A day the target month lacks becomes its last day: 2024-01-31 plus one month is 2024-02-29.
  // Adding a month and taking it away again can therefore end on another day.
  const int day = std::min(date.day, DaysInMonth(static_cast<int>(year), month));
  return DateTime(DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + ticks_ % TimeSpan::TicksPerDay, kind_,
                  Unchecked{});
}

DateTime DateTime::ToLocalTime() const {
  // Anything not Local is read as UTC here, Unspecified included, whereas ToUniversalTime reads
  // Unspecified as local time.
  if (kind_ == DateTimeKind::Local) return *this;
  // localtime_r need not look at the time zone setting itself, so it is refreshed first.
  tzset();
  const int64_t seconds = FloorDiv(ticks_ - UnixEpochTicks, TimeSpan::TicksPerSecond);
  const int64_t offset = LocalOffsetSeconds(seconds) * TimeSpan::TicksPerSecond;
  return DateTime(std::clamp(ticks_ + offset, MinTicks, MaxTicks), DateTimeKind::Local, Unchecked{});
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  tzset();
  // The offset depends on the UTC instant we are looking for: guess with the wall time, then
  // correct once with the offset in force at the first estimate (settles DST transitions).
  const int64_t wallSeconds = FloorDiv(ticks_ - UnixEpochTicks, TimeSpan::TicksPerSecond);
  const int64_t firstOffset = LocalOffsetSeconds(wallSeconds);
  // Take a zone that goes from +1 to +2 hours at 01:00 UTC, and wall time 01:30 that day. The
  // first lookup, at 01:30 UTC, gives +2; the second, at 23:30 UTC the day before, gives the
  // correct +1, so the result is 00:30 UTC.
  const int64_t offset = LocalOffsetSeconds(wallSeconds - firstOffset);
  return DateTime(std::clamp(ticks_ - offset * TimeSpan::TicksPerSecond, MinTicks, MaxTicks), DateTimeKind::Utc,
                  Unchecked{});
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  const int64_t limit = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
  const int64_t lowest = -UnixEpochTicks / TimeSpan::TicksPerSecond;
  // Checked before the multiplication below, which could overflow for extreme input.
  if (seconds < lowest || seconds > limit) {
    Log::Error("Unix time {0} s is outside years 1..9999; the result is clamped.", seconds);
    seconds = std::clamp(seconds, lowest, limit);
  }
  return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc, Unchecked{});
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
  const int64_t limit = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
  const int64_t lowest = -UnixEpochTicks / TimeSpan::TicksPerMillisecond;
  if (milliseconds < lowest || milliseconds > limit) {
    Log::Error("Unix time {0} ms is outside years 1..9999; the result is clamped.", milliseconds);
    milliseconds = std::clamp(milliseconds, lowest, limit);
  }
  return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc, Unchecked{});
}

int64_t DateTime::ToUnixSeconds() const {
  // Local and Unspecified values are converted to UTC first, so the result depends on the system
  // time zone unless the kind is Utc.
  return (ToUniversalTime().ticks_ - UnixEpochTicks) / TimeSpan::TicksPerSecond;
}

int64_t DateTime::ToUnixMilliseconds() const {
  return (ToUniversalTime().ticks_ - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
}

std::string DateTime::ToString(std::string_view format) const {
  const CivilDate date = CivilFromDays(ticks_ / TimeSpan::TicksPerDay);
  const int hour = Hour();
  std::string out;
  size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    // A run of the same character forms one field, so "MM" and "MMM" are different requests.
    size_t run = 1;
    while (i + run < format.size() && format[i + run] == c) ++run;
    const int n = static_cast<int>(run);
    switch (c) {
      case 'y':
        // One or two letters keep only the last two digits of the year, 2024 giving 24; longer
        // runs print the full year padded to the run's length, so year 33 under yyyy is 0033.
        if (n <= 2) AppendNumber(out, date.year % 100, n);
        else AppendNumber(out, date.year, n);
        break;
      case 'M':
        if (n >= 4) out += MonthNames[date.month - 1];
        else if (n == 3) out.append(MonthNames[date.month - 1], 3);
        else AppendNumber(out, date.month, n);
        break;
      case 'd':
        if (n >= 4) out += DayNames[static_cast<int>(DayOfWeek())];
        else if (n == 3) out.append(DayNames[static_cast<int>(DayOfWeek())], 3);
        else AppendNumber(out, date.day, n);
        break;
      case 'H': AppendNumber(out, hour, std::min(n, 2)); break;
      // Hours 0 and 12 both show as 12 on the 12-hour clock.
      case 'h': AppendNumber(out, hour % 12 == 0 ? 12 : hour % 12, std::min(n, 2)); break;
      case 'm': AppendNumber(out, Minute(), std::min(n, 2)); break;
      case 's': AppendNumber(out, Second(), std::min(n, 2)); break;
      case 'f': {
        const int digits = std::min(n, 7);
        int64_t fraction = ticks_ % TimeSpan::TicksPerSecond;
        // Drops the digits not asked for, truncating instead of rounding: a fraction of 1239999
        // ticks under fff is divided by ten four times and prints 123.
        for (int k = digits; k < 7; ++k) fraction /= 10;
        AppendNumber(out, fraction, digits);
        break;
      }
      case 't': out += n == 1 ? (hour < 12 ? "A" : "P") : (hour < 12 ? "AM" : "PM"); break;
      case '\'':
      case '"': {
        // Quoted literal text up to the matching quote.
        const size_t end = format.find(c, i + 1);
        const size_t stop = end == std::string_view::npos ? format.size() : end;
        out.append(format.substr(i + 1, stop - i - 1));
        // Continues right after the closing quote, or ends when there is none. The run length must
        // not be added here, as it may cover both quotes of an empty literal.
        i = end == std::string_view::npos ? format.size() : end + 1;
        continue;
      }
      case '\\':
        // The next character is copied literally, even a format letter; a lone backslash at the
        // end prints nothing.
        if (i + 1 < format.size()) out += format[i + 1];
        i += 2;
        continue;
      default: out.append(run, c); break;
    }
    i += run;
  }
  return out;
}

std::string DateTime::ToIsoString() const {
  // T is quoted to keep it plain text. Only Utc gets a suffix, so a Local value parsed back with
  // TryParse has the same ticks but kind Unspecified.
  return ToString("yyyy-MM-dd'T'HH:mm:ss.fffffff") + (kind_ == DateTimeKind::Utc ? "Z" : "");
}

bool DateTime::TryParse(std::string_view text, DateTime& result) {
  // A failed parse leaves MinValue in result.
  result = MinValue();
  size_t p = 0;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  int64_t fraction = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;
  if (!ReadDigits(text, p, 4, year) || !ReadChar(text, p, '-') || !ReadDigits(text, p, 2, month) ||
      !ReadChar(text, p, '-') || !ReadDigits(text, p, 2, day))
    return false;
  // A date alone is accepted and means midnight; anything after it must be a complete time with
  // seconds.
  if (p < text.size()) {
    if (!ReadChar(text, p, ' ') && !ReadChar(text, p, 'T')) return false;
    if (!ReadDigits(text, p, 2, hour) || !ReadChar(text, p, ':') || !ReadDigits(text, p, 2, minute) ||
        !ReadChar(text, p, ':') || !ReadDigits(text, p, 2, second))
      return false;
    if (ReadChar(text, p, '.')) {
      int digits = 0;
      // Stops after seven digits, the resolution of a tick. An eighth digit stays unread and makes
      // the end-of-text check below fail.
      while (p < text.size() && text[p] >= '0' && text[p] <= '9' && digits < 7) {
        fraction = fraction * 10 + (text[p++] - '0');
        ++digits;
      }
      if (digits == 0) return false;
      // Scales a short fraction up to ticks: ".5" reads as 5 and becomes 5000000.
      for (; digits < 7; ++digits) fraction *= 10;
    }
    if (ReadChar(text, p, 'Z')) kind = DateTimeKind::Utc;
    // Rejects trailing text, including numeric offsets such as +02:00.
    if (p != text.size()) return false;
  }
  // The digits were read without range checks, so dates like 2023-02-29 are turned away here,
  // before DaysFromCivil, which needs a valid date.
  if (!IsValid(year, month, day, hour, minute, second)) return false;
  result = DateTime(DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                        minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond + fraction,
                    kind, Unchecked{});
  return true;
}

DateTime operator-(DateTime a, TimeSpan b) {
  // INT64_MIN cannot be negated. INT64_MAX is one tick short of the true amount, but the result is
  // clamped to the latest time either way.
  if (b.Ticks() == INT64_MIN) return a.AddTicks(INT64_MAX);
  return a.AddTicks(-b.Ticks());
}

const char* DateTimeKindName(DateTimeKind kind) {
  switch (kind) {
    case DateTimeKind::Utc: return "Utc";
    case DateTimeKind::Local: return "Local";
    case DateTimeKind::Unspecified: break;
  }
  return "Unspecified";
}

std::ostream& operator<<(std::ostream& out, DateTime value) {
  // Prints the kind as well, since the ISO text looks the same for Local and Unspecified.
  return out << value.ToIsoString() << " (" << DateTimeKindName(value.Kind()) << ')';
}

}  // namespace Corvel::Platform
