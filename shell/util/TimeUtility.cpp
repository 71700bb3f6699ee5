/*
 * Answers calendar questions by building a date-time, usually a midnight, and turning it into Unix
 * seconds through ConvertDateTimeToTimestamp, so stamps compare as plain integers. The day checks
 * and countdowns read the local clock, while the week check and the list of dates use UTC. The
 * text functions split a second count into TimeSpan parts, each holding only what the next larger
 * unit leaves over.
 */
#include "shell/util/TimeUtility.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace Corvel {

using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::DayOfWeek;
using Platform::TimeSpan;

namespace {

TimeSpan Seconds(std::int64_t seconds) { return TimeSpan(seconds * TimeSpan::TicksPerSecond); }

// Local midnight of today as a local date-time.
DateTime LocalToday() { return DateTime::Now().Date(); }

// The parts of a negative span are negative themselves; the sign is dropped here and written once
// in front by the callers.
std::string TwoDigits(int value) { return fmt::format("{:02}", std::abs(value)); }

}  // namespace

DateTime TimeUtility::GetNetNow() { return DateTime::Now().AddTicks(local2NetDeltaTicks); }

DateTime TimeUtility::GetNetDataTime(DateTime dateTime) { return dateTime.AddTicks(local2NetDeltaTicks); }

std::int64_t TimeUtility::GetCurrentTimeStamp() { return DateTime::UtcNow().ToUnixSeconds(); }

std::int64_t TimeUtility::GetCurrentLocalTimeStamp() { return ConvertDateTimeToTimestamp(GetNetNow()); }

std::int64_t TimeUtility::ConvertDateTimeToTimestamp(DateTime dateTime) {
  // A UTC value passes through as it is, so it is not shifted a second time.
  DateTime utc = dateTime.Kind() == DateTimeKind::Utc ? dateTime
                                                       : DateTime::SpecifyKind(dateTime, DateTimeKind::Local).ToUniversalTime();
  return (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
}

std::int64_t TimeUtility::GetCurrentTimeStampForLocalDate(bool firstDay) {
  DateTime today = LocalToday();
  if (firstDay) {
    // Days since Monday: Monday 0 ... Sunday 6.
    int sinceMonday = (static_cast<int>(today.DayOfWeek()) + 6) % 7;
    // Sunday (0) goes back six days and Wednesday (3) two.
    today = today.AddDays(-sinceMonday);
  }
  return ConvertDateTimeToTimestamp(today);
}

// Passes false, so this is today's local midnight, not the start of the week.
std::int64_t TimeUtility::GetCurrentTimeStampForLocalFirstDate() { return GetCurrentTimeStampForLocalDate(false); }

bool TimeUtility::CheckWithinToday(std::int64_t timeStamp) {
  std::int64_t start = ConvertDateTimeToTimestamp(LocalToday());
  // The next midnight is converted on its own instead of adding 86400 seconds, so days with a
  // clock change keep their real length.
  std::int64_t end = ConvertDateTimeToTimestamp(LocalToday().AddDays(1));
  return timeStamp >= start && timeStamp < end;
}

bool TimeUtility::CheckWithinThisWeek(std::int64_t timeStamp) {
  DateTime now = DateTime::UtcNow();
  // Weeks start on Sunday here, whereas GetCurrentTimeStampForLocalDate counts from Monday. A
  // Wednesday goes back three days.
  DateTime weekStart = now.Date().AddDays(-static_cast<int>(now.DayOfWeek()));
  std::int64_t start = ConvertDateTimeToTimestamp(weekStart);
  std::int64_t end = ConvertDateTimeToTimestamp(weekStart.AddDays(7));
  return timeStamp >= start && timeStamp < end;
}

TimeSpan TimeUtility::CalRemainTimeForPeriod(int period) {
  // One reading serves both sides of the subtraction; at 22:30 period 1 leaves 1 hour 30 minutes.
  DateTime now = DateTime::Now();
  if (period == 1) return now.Date().AddDays(1) - now;
  if (period == 7) {
    int toSunday = 7 - static_cast<int>(now.DayOfWeek());  // a Sunday gives the next one
    return now.Date().AddDays(toSunday) - now;
  }
  throw std::invalid_argument("不支持的周期参数");
}

TimeSpan TimeUtility::GetToNextDayRemainingTime() {
  DateTime now = DateTime::Now();
  // Counts to 23:59:59, one second less than CalRemainTimeForPeriod(1).
  DateTime endOfDay(now.Year(), now.Month(), now.Day(), 23, 59, 59, now.Kind());
  return endOfDay - now;
}

std::string TimeUtility::ChangeSecondsToDHMS(std::int64_t seconds) {
  TimeSpan t = Seconds(seconds);
  // 90061 seconds gives "1D : 1H : 1M : 1S".
  return fmt::format("{0}D : {1}H : {2}M : {3}S", t.Days(), t.Hours(), t.Minutes(), t.Seconds());
}

std::string TimeUtility::ChangeSecondsToMS(std::int64_t seconds) {
  TimeSpan t = Seconds(seconds);
  // Minutes() is the part within the hour, so 3661 seconds gives "1M : 1S".
  if (t.Minutes() <= 0) return fmt::format("{0}S", t.Seconds());
  return fmt::format("{0}M : {1}S", t.Minutes(), t.Seconds());
}

std::string TimeUtility::ChangeSecondsToShort(std::int64_t seconds) {
  TimeSpan t = Seconds(seconds);
  // Shows the largest nonzero unit and the one below it: 3661 seconds gives "1H:1M".
  if (t.Days() > 0) return fmt::format("{0}D:{1}H", t.Days(), t.Hours());
  if (t.Hours() > 0) return fmt::format("{0}H:{1}M", t.Hours(), t.Minutes());
  if (t.Minutes() > 0) return fmt::format("{0}M:{1}S", t.Minutes(), t.Seconds());
  return fmt::format("{0}S", t.Seconds());
}

std::string TimeUtility::FormatDownTime(std::int64_t seconds) {
  TimeSpan t = Seconds(seconds);
  // Whole days are left out, so 90061 seconds reads "01:01:01"; -65 reads "-00:01:05".
  return (t.Ticks() < 0 ? "-" : "") + TwoDigits(t.Hours()) + ":" + TwoDigits(t.Minutes()) + ":" + TwoDigits(t.Seconds());
}

std::string TimeUtility::FormatDownTime2(std::int64_t seconds) {
  TimeSpan t = Seconds(seconds);
  return (t.Ticks() < 0 ? "-" : "") + TwoDigits(t.Minutes()) + ":" + TwoDigits(t.Seconds());
}

std::string TimeUtility::FormatDownTimeHM(std::int64_t seconds) {
  TimeSpan t = Seconds(seconds);
  // Seconds are cut, not rounded: 3659 gives "01:00".
  return (t.Ticks() < 0 ? "-" : "") + TwoDigits(t.Hours()) + ":" + TwoDigits(t.Minutes());
}

std::vector<DateTime> TimeUtility::ConvertTimeStampListToUniqueDateList(const std::vector<std::int64_t>& timeStamps) {
  std::vector<DateTime> dates;
  for (std::int64_t stamp : timeStamps) {
    DateTime date = DateTime::FromUnixSeconds(stamp).Date();
    // Each stamp scans the dates found so far, so the work grows with stamps times distinct dates.
    if (std::find(dates.begin(), dates.end(), date) == dates.end()) dates.push_back(date);
  }
  return dates;
}

}  // namespace Corvel
