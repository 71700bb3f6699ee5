/*
 * Checks calendar arithmetic, formatting, parsing, Unix time, time zone conversion and time spans,
 * all counted in ticks of 100 nanoseconds. Tables of cases cover dates, format patterns and
 * accepted text, while loops walk through the whole calendar, pseudo-random instants and two years
 * of hours. Equality between dates ignores the kind, so tests that care about it compare Kind
 * separately. Zone tests hold a ScopedTimeZone for their whole body, because it changes the TZ
 * variable of the process. Out-of-range input is expected to clamp and log, which LogCapture
 * counts.
 */
#include "platform/core/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "tests/platform/ReadableParamName.h"

namespace Corvel::Platform {
namespace {

constexpr int64_t TicksPerDay = TimeSpan::TicksPerDay;

// Runs a test in a fixed time zone (a POSIX rule, so no zone database is needed) and restores
// the previous one afterwards.
class ScopedTimeZone {
 public:
  // The old value is copied into a string before setenv, since the pointer from getenv may stop
  // being valid once the environment changes. tzset then makes the C library read the new rule.
  explicit ScopedTimeZone(const char* rule) {
    if (const char* current = std::getenv("TZ")) previous_ = current;
    setenv("TZ", rule, 1);
    tzset();
  }
  // Restores TZ, or removes it if it was not set before, and calls tzset again so later tests do
  // not keep the temporary rule.
  ~ScopedTimeZone() {
    if (previous_) setenv("TZ", previous_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }

 private:
  // Empty means TZ was not set at all, which differs from TZ being set to an empty string.
  std::optional<std::string> previous_;
};

// Central European time: UTC+1, summer time UTC+2 from the last Sunday of March 01:00 UTC to the
// last Sunday of October 01:00 UTC.
constexpr const char* CentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

struct CalendarCase {
  int year, month, day;
  DayOfWeek dayOfWeek;
  int dayOfYear;
  friend void PrintTo(const CalendarCase& c, std::ostream* out) { *out << c.year << '-' << c.month << '-' << c.day; }
};

class DateTimeCalendarTest : public testing::TestWithParam<CalendarCase> {};

TEST_P(DateTimeCalendarTest, KnowsWeekdayAndDayOfYear) {
  const CalendarCase c = GetParam();
  // The time of day is not midnight, so the last check shows that Date drops it.
  const DateTime date(c.year, c.month, c.day, 13, 14, 15);
  EXPECT_EQ(date.Year(), c.year);
  EXPECT_EQ(date.Month(), c.month);
  EXPECT_EQ(date.Day(), c.day);
  EXPECT_EQ(date.DayOfWeek(), c.dayOfWeek);
  EXPECT_EQ(date.DayOfYear(), c.dayOfYear);
  EXPECT_EQ(date.Date(), DateTime(c.year, c.month, c.day));
}

// Day 60 is 1 March in a common year (31 + 28 + 1) but 29 February in a leap year (31 + 29). The
// first and last rows are the ends of the supported calendar.
INSTANTIATE_TEST_SUITE_P(
    Dates, DateTimeCalendarTest,
    testing::Values(CalendarCase{1, 1, 1, DayOfWeek::Monday, 1}, CalendarCase{1970, 1, 1, DayOfWeek::Thursday, 1},
                    CalendarCase{1900, 3, 1, DayOfWeek::Thursday, 60},  // 1900 is not a leap year
                    CalendarCase{2000, 2, 29, DayOfWeek::Tuesday, 60},  // 2000 is
                    CalendarCase{2023, 3, 1, DayOfWeek::Wednesday, 60},
                    CalendarCase{2024, 12, 31, DayOfWeek::Tuesday, 366},
                    CalendarCase{2025, 6, 1, DayOfWeek::Sunday, 152},
                    CalendarCase{9999, 12, 31, DayOfWeek::Friday, 365}),
    Testing::ReadableParamName<CalendarCase>);

TEST(DateTimeTest, KnownTickCounts) {
  EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
  // The constructor stops at milliseconds. One millisecond is 10,000 ticks, so .999 falls 9,999
  // ticks short of the last representable tick.
  EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks(), DateTime::MaxTicks - 9999);
  EXPECT_EQ(DateTime(2024, 3, 5, 7, 8, 9, 10).Ticks(), 638452192890100000);
}

// Every day of years 1..9999 follows the one before it by one calendar day.
TEST(DateTimeTest, EveryDayFollowsThePreviousOne) {
  int year = 1, month = 1, day = 1;
  // Steps through about 3.65 million midnights. The expected date is counted up by hand beside it,
  // so the conversion from ticks is checked against DaysInMonth.
  for (int64_t ticks = 0; ticks <= DateTime::MaxTicks; ticks += TicksPerDay) {
    const DateTime date(ticks);
    // ASSERT ends the test at the first wrong day. With EXPECT one slip could report a failure for
    // each later day.
    ASSERT_EQ(date.Year(), year) << ticks;
    ASSERT_EQ(date.Month(), month) << ticks;
    ASSERT_EQ(date.Day(), day) << ticks;
    if (++day > DateTime::DaysInMonth(year, month)) {
      day = 1;
      if (++month > 12) month = 1, ++year;
    }
  }
  // The counter has rolled past 9999-12-31, which proves that the loop reached the last day.
  EXPECT_EQ(year, 10000);
}

TEST(DateTimeTest, LeapYearsAndMonthLengths) {
  // Century years are leap years just when divisible by 400, hence 1900 and 2100 against 2000 and
  // 2400. The first entry names std::pair so that the element type can be deduced for the bare
  // braces after it.
  for (auto [year, leap] : {std::pair{1, false}, {4, true}, {1900, false}, {2000, true}, {2023, false},
                            {2024, true}, {2100, false}, {2400, true}})
    EXPECT_EQ(DateTime::IsLeapYear(year), leap) << year;
  EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
  EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
  EXPECT_EQ(DateTime::DaysInMonth(2023, 12), 31);
  // A month outside 1 to 12 gives 0 days.
  EXPECT_EQ(DateTime::DaysInMonth(2023, 13), 0);
}

TEST(DateTimeTest, InvalidComponentsGiveMinValueAndAnError) {
  LogCapture log;
  EXPECT_EQ(DateTime(2023, 2, 29), DateTime::MinValue());
  EXPECT_EQ(DateTime(2024, 0, 1), DateTime::MinValue());
  EXPECT_EQ(DateTime(10000, 1, 1), DateTime::MinValue());
  // Hour 24 is refused and not taken as midnight of the next day. Likewise 1000 milliseconds do
  // not carry into the seconds.
  EXPECT_EQ(DateTime(2024, 1, 1, 24, 0, 0), DateTime::MinValue());
  EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 0, 1000), DateTime::MinValue());
  // One error for each of the five bad constructions, so MinValue itself must not log.
  EXPECT_EQ(log.Count(LogLevel::Error), 5);
  EXPECT_TRUE(log.Contains("2023-2-29"));
}

TEST(DateTimeTest, TimeComponentsAndTickPrecision) {
  // 10 milliseconds are 100,000 ticks and 1,234 are added, so the fraction of the second is
  // 101,234 ticks. Seven f digits print it as 0101234, with the leading zero kept.
  const DateTime value = DateTime(2024, 3, 5, 7, 8, 9, 10).AddTicks(1234);
  EXPECT_EQ(value.Hour(), 7);
  EXPECT_EQ(value.Minute(), 8);
  EXPECT_EQ(value.Second(), 9);
  EXPECT_EQ(value.Millisecond(), 10);
  EXPECT_EQ(value.TimeOfDay().Ticks(), ((7 * 60 + 8) * 60 + 9) * TimeSpan::TicksPerSecond + 101234);
  EXPECT_EQ(value.ToString("fffffff"), "0101234");
  EXPECT_EQ(value - value.AddTicks(-1), TimeSpan(1));
}

TEST(DateTimeTest, AddingCrossesMonthAndYearEnds) {
  EXPECT_EQ(DateTime(2024, 2, 28).AddDays(1), DateTime(2024, 2, 29));
  EXPECT_EQ(DateTime(2023, 2, 28).AddDays(1), DateTime(2023, 3, 1));
  EXPECT_EQ(DateTime(2023, 12, 31, 23, 59, 59).AddSeconds(1), DateTime(2024, 1, 1));
  EXPECT_EQ(DateTime(2024, 1, 1).AddHours(-1), DateTime(2023, 12, 31, 23, 0, 0));
  EXPECT_EQ(DateTime(2024, 1, 1).AddMinutes(90), DateTime(2024, 1, 1, 1, 30, 0));
  EXPECT_EQ(DateTime(2024, 1, 1).AddDays(366), DateTime(2025, 1, 1));
  // Fractions round to the nearest tick instead of losing one to binary rounding.
  EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(0.3).Ticks() - DateTime(2024, 1, 1).Ticks(), 3'000'000);
  EXPECT_EQ(DateTime(2024, 1, 1).AddDays(0.5), DateTime(2024, 1, 1, 12, 0, 0));
}

// The day is cut to the length of the target month and does not spill over: 31 January plus one
// month is 29 February in 2024 and 28 February in 2023. The time of day survives. Moves past a
// year end carry in both directions, so November 2024 plus 14 months is January 2026.
TEST(DateTimeTest, AddMonthsClampsTheDay) {
  EXPECT_EQ(DateTime(2024, 1, 31, 10, 0, 0).AddMonths(1), DateTime(2024, 2, 29, 10, 0, 0));
  EXPECT_EQ(DateTime(2023, 1, 31).AddMonths(1), DateTime(2023, 2, 28));
  EXPECT_EQ(DateTime(2024, 3, 31).AddMonths(-1), DateTime(2024, 2, 29));
  EXPECT_EQ(DateTime(2024, 11, 15).AddMonths(14), DateTime(2026, 1, 15));
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
  EXPECT_EQ(DateTime(2024, 1, 15).AddMonths(-13), DateTime(2022, 12, 15));
}

TEST(DateTimeTest, ResultsOutsideTheCalendarAreClampedAndLogged) {
  LogCapture log;
  EXPECT_EQ(DateTime::MaxValue().AddTicks(1), DateTime::MaxValue());
  EXPECT_EQ(DateTime::MinValue().AddSeconds(-1), DateTime::MinValue());
  // The plain sum would overflow int64, so the range has to be checked without relying on a
  // wrapped result.
  EXPECT_EQ(DateTime::MaxValue().AddTicks(INT64_MAX), DateTime::MaxValue());
  // December 9999 has no next month. The result is the very last tick, not the first of December
  // it started from.
  EXPECT_EQ(DateTime(9999, 12, 1).AddMonths(1), DateTime::MaxValue());
  EXPECT_EQ(DateTime(-5), DateTime::MinValue());
  EXPECT_EQ(log.Count(LogLevel::Error), 5);
}

TEST(DateTimeTest, DifferencesAreTimeSpans) {
  // 2024 is a leap year, so 28 February to 1 March is two days. With 6 hours and 30 minutes that
  // makes 54.5 hours, and the 15 seconds are added as a fraction.
  const TimeSpan span = DateTime(2024, 3, 1, 6, 30, 15) - DateTime(2024, 2, 28);
  EXPECT_EQ(span.Days(), 2);
  EXPECT_EQ(span.Hours(), 6);
  EXPECT_EQ(span.Minutes(), 30);
  EXPECT_EQ(span.Seconds(), 15);
  EXPECT_DOUBLE_EQ(span.TotalHours(), 54.5 + 15.0 / 3600);
  EXPECT_EQ(DateTime(2024, 2, 28) + span, DateTime(2024, 3, 1, 6, 30, 15));
  EXPECT_EQ(DateTime(2024, 3, 1, 6, 30, 15) - span, DateTime(2024, 2, 28));
}

TEST(DateTimeTest, ComparisonsIgnoreTheKind) {
  const DateTime utc(2024, 5, 1, DateTimeKind::Utc);
  const DateTime local(2024, 5, 1, DateTimeKind::Local);
  EXPECT_EQ(utc, local);
  EXPECT_LT(utc, utc.AddTicks(1));
  EXPECT_GT(utc, DateTime::MinValue());
  // SpecifyKind changes the label. Adding time and taking Date both keep the kind they started
  // with.
  EXPECT_EQ(DateTime::SpecifyKind(utc, DateTimeKind::Local).Kind(), DateTimeKind::Local);
  EXPECT_EQ(utc.AddDays(1).Kind(), DateTimeKind::Utc);
  EXPECT_EQ(local.Date().Kind(), DateTimeKind::Local);
}

struct FormatCase {
  const char* format;
  const char* expected;
  friend void PrintTo(const FormatCase& c, std::ostream* out) { *out << '"' << c.format << '"'; }
};

class DateTimeFormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(DateTimeFormatTest, Formats) {
  // 45 milliseconds plus 6,789 ticks make a fraction of .0456789. Shorter f patterns cut it and do
  // not round, so ff gives 04 and not 05.
  const DateTime morning = DateTime(2024, 3, 5, 7, 8, 9, 45).AddTicks(6789);
  EXPECT_EQ(morning.ToString(GetParam().format), GetParam().expected);
}

// Text in single or double quotes is copied literally, and a backslash protects one character: in
// the pattern with five y letters the first is printed as y and the other four give 2024. An empty
// pattern yields empty text, unlike calling ToString without a pattern.
INSTANTIATE_TEST_SUITE_P(
    Patterns, DateTimeFormatTest,
    testing::Values(FormatCase{"yyyyMMdd", "20240305"}, FormatCase{"yyyy-MM-dd HH:mm:ss", "2024-03-05 07:08:09"},
                    FormatCase{"yy/M/d H:m:s", "24/3/5 7:8:9"}, FormatCase{"HH:mm:ss.fff", "07:08:09.045"},
                    FormatCase{"ss.f ff fffffff", "09.0 04 0456789"}, FormatCase{"hh:mm tt", "07:08 AM"},
                    FormatCase{"dddd, MMMM d", "Tuesday, March 5"}, FormatCase{"ddd d MMM yyyy", "Tue 5 Mar 2024"},
                    FormatCase{"'Day' d \"of\" M", "Day 5 of 3"}, FormatCase{"\\yyyyy", "y2024"},
                    FormatCase{"yyyy_MM_dd-HHmm", "2024_03_05-0708"}, FormatCase{"", ""}),
    Testing::ReadableParamName<FormatCase>);

TEST(DateTimeTest, FormatsAfternoonsEarlyYearsAndTheDefault) {
  // On the 12-hour clock hour 0 prints as 12 AM and hour 12 as 12 PM. A single t prints just the
  // first letter.
  EXPECT_EQ(DateTime(2024, 3, 5, 0, 5, 0).ToString("h:mm tt"), "12:05 AM");
  EXPECT_EQ(DateTime(2024, 3, 5, 12, 5, 0).ToString("h:mm tt"), "12:05 PM");
  EXPECT_EQ(DateTime(2024, 3, 5, 23, 5, 0).ToString("hh:mm t"), "11:05 P");
  EXPECT_EQ(DateTime(5, 1, 2).ToString("yyyy-MM-dd"), "0005-01-02");
  EXPECT_EQ(DateTime(2009, 1, 2).ToString("yy"), "09");
  EXPECT_EQ(DateTime(2024, 3, 5, 7, 8, 9).ToString(), "2024-03-05 07:08:09");
  EXPECT_EQ(fmt::format("{0}", DateTime(2024, 3, 5)), "2024-03-05 00:00:00");
}

struct ParseCase {
  const char* text;
  DateTime expected;
  friend void PrintTo(const ParseCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }
};

class DateTimeParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(DateTimeParseTest, ParsesSupportedForms) {
  DateTime parsed;
  ASSERT_TRUE(DateTime::TryParse(GetParam().text, parsed));
  // Ticks and kind are compared one by one because comparing the dates would accept a wrong kind.
  EXPECT_EQ(parsed.Ticks(), GetParam().expected.Ticks());
  EXPECT_EQ(parsed.Kind(), GetParam().expected.Kind());
}

// A trailing Z makes the result Utc, and without it the kind stays Unspecified. Fraction digits
// count from the left, so .5 is 500 milliseconds and .1234567 is 1,234,567 ticks.
INSTANTIATE_TEST_SUITE_P(
    Forms, DateTimeParseTest,
    testing::Values(ParseCase{"2024-03-05 07:08:09", DateTime(2024, 3, 5, 7, 8, 9)},
                    ParseCase{"2024-03-05T07:08:09", DateTime(2024, 3, 5, 7, 8, 9)},
                    ParseCase{"2024-03-05T07:08:09Z", DateTime(2024, 3, 5, 7, 8, 9, DateTimeKind::Utc)},
                    ParseCase{"2024-03-05T07:08:09.5", DateTime(2024, 3, 5, 7, 8, 9, 500)},
                    ParseCase{"2024-03-05T07:08:09.1234567Z",
                              DateTime(2024, 3, 5, 7, 8, 9, DateTimeKind::Utc).AddTicks(1234567)},
                    ParseCase{"2024-02-29", DateTime(2024, 2, 29)}, ParseCase{"0001-01-01 00:00:00", DateTime()},
                    ParseCase{"9999-12-31T23:59:59.9999999", DateTime::MaxValue()}),
    Testing::ReadableParamName<ParseCase>);

TEST(DateTimeTest, RejectsMalformedText) {
  // Fields need their full width, dates must exist, and surrounding spaces are refused. An eighth
  // fraction digit has no tick to go to, and numeric offsets such as +01:00 are not accepted.
  for (const char* text : {"", "2024-3-5", "2024-03-05 7:08:09", "2024-02-30", "2023-02-29 00:00:00",
                           "2024-13-01", "2024-03-05 24:00:00", "2024-03-05 12:60:00", "2024-03-05T07:08:09.",
                           "2024-03-05T07:08:09.12345678", "2024-03-05T07:08:09ZZ", "2024-03-05T07:08:09+01:00",
                           " 2024-03-05", "2024-03-05 ", "0000-01-01", "2024/03/05", "abcd-ef-gh"}) {
    // Starts from a real date so that the check below shows a failed parse resetting the output.
    DateTime parsed(2000, 1, 1);
    EXPECT_FALSE(DateTime::TryParse(text, parsed)) << text;
    EXPECT_EQ(parsed, DateTime::MinValue()) << text;
  }
}

TEST(DateTimeTest, IsoTextReadsBackTickForTick) {
  // The fixed seed keeps the tested instants the same from run to run.
  Random random(11);
  for (int i = 0; i < 2000; ++i) {
    // Two draws are joined to reach beyond 32 bits. The remainder by MaxTicks + 1 keeps the value
    // between 0 and MaxTicks inclusive.
    const int64_t ticks = static_cast<int64_t>((static_cast<uint64_t>(random.Next()) << 32 | random.Next()) %
                                               static_cast<uint64_t>(DateTime::MaxTicks + 1));
    for (DateTimeKind kind : {DateTimeKind::Utc, DateTimeKind::Unspecified}) {
      const DateTime original(ticks, kind);
      DateTime parsed;
      ASSERT_TRUE(DateTime::TryParse(original.ToIsoString(), parsed)) << original.ToIsoString();
      ASSERT_EQ(parsed.Ticks(), ticks) << original.ToIsoString();
      ASSERT_EQ(parsed.Kind(), kind) << original.ToIsoString();
    }
  }
}

TEST(DateTimeTest, UnixSeconds) {
  EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime::UnixEpoch());
  EXPECT_EQ(DateTime::FromUnixSeconds(0).Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::FromUnixSeconds(1'700'000'000).ToString(), "2023-11-14 22:13:20");
  EXPECT_EQ(DateTime(2023, 11, 14, 22, 13, 20, 999, DateTimeKind::Utc).ToUnixSeconds(), 1'700'000'000);
  // Truncated toward zero, also before 1970.
  EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc).ToUnixSeconds(), 0);
  // This instant is 1.5 seconds before the epoch. Rounding down would give -2, while truncation
  // gives -1.
  EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 58, 500, DateTimeKind::Utc).ToUnixSeconds(), -1);
  EXPECT_EQ(DateTime::FromUnixMilliseconds(1'700'000'000'123).ToUnixMilliseconds(), 1'700'000'000'123);
  LogCapture log;
  // The clamp lands on the last whole second, so the expected value drops the fraction from
  // MaxTicks by dividing and multiplying again.
  EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX), DateTime(DateTime::MaxTicks / TimeSpan::TicksPerSecond *
                                                           TimeSpan::TicksPerSecond));
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST(DateTimeTest, LocalConversionFollowsTheTimeZone) {
  // Must come before the first conversion, since the expected hours hold for this rule and not for
  // the zone of the machine.
  ScopedTimeZone zone(CentralEurope);
  const DateTime winter(2024, 1, 15, 12, 0, 0, DateTimeKind::Utc);
  const DateTime summer(2024, 7, 15, 12, 0, 0, DateTimeKind::Utc);
  EXPECT_EQ(winter.ToLocalTime(), DateTime(2024, 1, 15, 13, 0, 0));
  EXPECT_EQ(winter.ToLocalTime().Kind(), DateTimeKind::Local);
  EXPECT_EQ(summer.ToLocalTime(), DateTime(2024, 7, 15, 14, 0, 0));
  EXPECT_EQ(summer.ToLocalTime().ToUniversalTime(), summer);
  EXPECT_EQ(summer.ToLocalTime().ToUniversalTime().Kind(), DateTimeKind::Utc);
  // Summer time starts at 01:00 UTC on 2024-03-31: local clocks jump from 02:00 to 03:00.
  EXPECT_EQ(DateTime(2024, 3, 31, 0, 59, 59, DateTimeKind::Utc).ToLocalTime(), DateTime(2024, 3, 31, 1, 59, 59));
  // One second after the previous check the local time has moved from 01:59:59 to 03:00:00, so the
  // offset has to be chosen from the UTC instant.
  EXPECT_EQ(DateTime(2024, 3, 31, 1, 0, 0, DateTimeKind::Utc).ToLocalTime(), DateTime(2024, 3, 31, 3, 0, 0));
  EXPECT_EQ(DateTime(2024, 3, 31, 3, 0, 0, DateTimeKind::Local).ToUniversalTime(),
            DateTime(2024, 3, 31, 1, 0, 0));
  // Converting an already converted value changes nothing.
  EXPECT_EQ(winter.ToUniversalTime(), winter);
  EXPECT_EQ(winter.ToLocalTime().ToLocalTime(), winter.ToLocalTime());
}

TEST(DateTimeTest, UnspecifiedCountsAsUtcGoingLocalAndAsLocalGoingUtc) {
  ScopedTimeZone zone(CentralEurope);
  const DateTime unspecified(2024, 1, 15, 12, 0, 0);
  // The same 12:00 becomes 13:00 when read as UTC and shown locally, but 11:00 when read as local
  // and turned into UTC.
  EXPECT_EQ(unspecified.ToLocalTime(), DateTime(2024, 1, 15, 13, 0, 0));
  EXPECT_EQ(unspecified.ToUniversalTime(), DateTime(2024, 1, 15, 11, 0, 0));
  // Unix time treats an unspecified value as local: 01:00 at UTC+1 is midnight UTC, hence 0.
  EXPECT_EQ(DateTime(1970, 1, 1, 1, 0, 0).ToUnixSeconds(), 0);
  EXPECT_EQ(DateTime(1970, 1, 1, 1, 0, 0, DateTimeKind::Local).ToUnixSeconds(), 0);
}

// The last hour of summer time: its wall times come again an hour later, so they cannot round-trip.
bool InRepeatedAutumnHour(DateTime utc) {
  // A Sunday in October is the last one when adding 7 passes 31, which holds for days 25 to 31.
  // Hour 0 UTC is 02:00 to 03:00 in summer time, and the same wall times return during hour 1 UTC.
  // That second hour is not skipped, so the test expects an ambiguous local time to be read as
  // winter time.
  return utc.Month() == 10 && utc.DayOfWeek() == DayOfWeek::Sunday && utc.Day() + 7 > 31 && utc.Hour() == 0;
}

TEST(DateTimeTest, LocalRoundTripHoldsAcrossTheYear) {
  ScopedTimeZone zone(CentralEurope);
  const DateTime start(2023, 1, 1, DateTimeKind::Utc);
  int summerHours = 0;
  // 2 * 366 days cover 2023 and 2024, which have 731 days together, plus one winter day of 2025
  // that adds nothing to the summer count.
  for (int hour = 0; hour < 2 * 366 * 24; ++hour) {
    // The extra 20 minutes and 34.5 seconds stay within the same hour but make sure minutes and
    // fractions survive the conversion.
    const DateTime utc = start.AddHours(hour).AddSeconds(1234.5);
    const DateTime local = utc.ToLocalTime();
    const int64_t offsetHours = (local - utc).Ticks() / TimeSpan::TicksPerHour;
    ASSERT_TRUE(offsetHours == 1 || offsetHours == 2) << utc;
    // Counted before the skip below, so the repeated hour is still part of the total.
    summerHours += offsetHours == 2;
    if (InRepeatedAutumnHour(utc)) continue;
    ASSERT_EQ(local.ToUniversalTime(), utc) << utc;
  }
  EXPECT_EQ(summerHours, (217 + 210) * 24);  // summer time lasted 217 days in 2023, 210 in 2024
}

TEST(TimeSpanTest, ComponentsAndTotals) {
  // 86,400 + 7,200 + 180 + 4 seconds and 5 milliseconds make the 93,784.005 seconds used for the
  // totals.
  const TimeSpan span(1, 2, 3, 4, 5);
  EXPECT_EQ(span.Days(), 1);
  EXPECT_EQ(span.Hours(), 2);
  EXPECT_EQ(span.Minutes(), 3);
  EXPECT_EQ(span.Seconds(), 4);
  EXPECT_EQ(span.Milliseconds(), 5);
  EXPECT_DOUBLE_EQ(span.TotalSeconds(), 93784.005);
  EXPECT_DOUBLE_EQ(span.TotalMinutes(), 93784.005 / 60);
  EXPECT_DOUBLE_EQ(span.TotalDays(), 93784.005 / 86400);
  // Components of a negative span are negative, truncated toward zero.
  const TimeSpan negative = -TimeSpan(1, 2, 5);
  EXPECT_EQ(negative.Hours(), -1);
  EXPECT_EQ(negative.Minutes(), -2);
  EXPECT_EQ(negative.Seconds(), -5);
  EXPECT_EQ(negative.Duration(), TimeSpan(1, 2, 5));
  // Arguments may exceed their usual range: 90 minutes carry over into one and a half hours.
  EXPECT_EQ(TimeSpan(0, 90, 0), TimeSpan::FromHours(1.5));
  EXPECT_EQ(TimeSpan(1, 0, 0) - TimeSpan(0, 1, 0), TimeSpan(0, 59, 0));
  EXPECT_LT(TimeSpan(0, 0, 59), TimeSpan(0, 1, 0));
}

TEST(TimeSpanTest, FromUnitsRoundsToTheNearestTick) {
  EXPECT_EQ(TimeSpan::FromSeconds(0.3).Ticks(), 3'000'000);
  EXPECT_EQ(TimeSpan::FromSeconds(-0.3).Ticks(), -3'000'000);
  // 1.00004 milliseconds are 10,000.4 ticks, which round to 10,000.
  EXPECT_EQ(TimeSpan::FromMilliseconds(1.00004).Ticks(), 10'000);
  EXPECT_EQ(TimeSpan::FromDays(-1.5), -TimeSpan(1, 12, 0, 0));
  EXPECT_EQ(TimeSpan::FromMinutes(2.5), TimeSpan(0, 2, 30));
}

TEST(TimeSpanTest, BadUnitsAreLoggedAndSafe) {
  LogCapture log;
  EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan::Zero());
  EXPECT_EQ(TimeSpan::FromDays(1e20), TimeSpan::MaxValue());
  EXPECT_EQ(TimeSpan::FromDays(-1e20), TimeSpan::MinValue());
  EXPECT_EQ(TimeSpan::FromSeconds(INFINITY), TimeSpan::MaxValue());
  EXPECT_EQ(TimeSpan::MaxValue() + TimeSpan(1), TimeSpan::MaxValue());
  EXPECT_EQ(TimeSpan::MinValue() - TimeSpan(1), TimeSpan::MinValue());
  // MinValue is -2^63 ticks, whose negation does not fit in int64, so it saturates at MaxValue.
  EXPECT_EQ(-TimeSpan::MinValue(), TimeSpan::MaxValue());
  // Each of the seven calls above logs once: NaN gives zero, and the others stop at the nearer
  // limit.
  EXPECT_EQ(log.Count(LogLevel::Error), 7);
}

TEST(TimeSpanTest, ToStringShowsDaysAndFractionOnlyWhenPresent) {
  EXPECT_EQ(TimeSpan().ToString(), "00:00:00");
  EXPECT_EQ(TimeSpan(1, 2, 3, 4).ToString(), "1.02:03:04");
  EXPECT_EQ(TimeSpan::FromSeconds(-1.5).ToString(), "-00:00:01.5000000");
  // 25 hours are shown as one day and one hour, since the hour field stops at 23.
  EXPECT_EQ(TimeSpan(0, 25, 0, 0).ToString(), "1.01:00:00");
  // The magnitude is 2^63 ticks, one more than int64 can hold, so formatting must not depend on
  // negating the value as a signed number.
  EXPECT_EQ(TimeSpan::MinValue().ToString(), "-10675199.02:48:05.4775808");
  EXPECT_EQ(fmt::format("{0}", TimeSpan(0, 0, 7)), "00:00:07");
}

}  // namespace
}  // namespace Corvel::Platform
