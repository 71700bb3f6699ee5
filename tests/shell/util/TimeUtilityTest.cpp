/*
 * Checks countdown texts and the day and week arithmetic against a clock that stands still. The
 * fixture swaps in a manual clock and a fixed time zone before each test and puts both back
 * afterwards; a test sets the moment with SetNow and then compares stamps or remaining times. Two
 * kinds of week are in play: one starting on local Monday and one starting on UTC Sunday.
 */
#include "shell/util/TimeUtility.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "platform/core/Clock.h"

namespace Corvel {
namespace {

using Platform::DateTime;
using Platform::DateTimeKind;

// Pins the clock (and the time zone, so local days are known) for one test.
class TimeUtilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tz = std::getenv("TZ");
    // Copied before setenv, which may invalidate the pointer from getenv. The separate flag tells
    // a TZ that was unset from one set to an empty string, so TearDown restores the right state.
    savedTz_ = tz ? tz : "";
    hadTz_ = tz != nullptr;
    setenv("TZ", "UTC", 1);
    tzset();
    Platform::Clock::SetCurrent(&clock_);
  }
  void TearDown() override {
    // The global clock pointer must let go of clock_ before the fixture is destroyed.
    Platform::Clock::SetCurrent(nullptr);
    if (hadTz_) setenv("TZ", savedTz_.c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }
  void SetNow(int y, int mo, int d, int h = 12, int mi = 0, int s = 0) {
    clock_.Set(DateTime(y, mo, d, h, mi, s, DateTimeKind::Utc));
  }
  Platform::ManualClock clock_;
  std::string savedTz_;
  bool hadTz_ = false;
};

TEST_F(TimeUtilityTest, DurationTexts) {
  // 90061 is one day, one hour, one minute and one second. Formats without a larger unit drop it
  // instead of carrying it over: 3661 seconds give 1M : 1S, and 3600 give 0S.
  EXPECT_EQ(TimeUtility::ChangeSecondsToDHMS(90061), "1D : 1H : 1M : 1S");
  EXPECT_EQ(TimeUtility::ChangeSecondsToMS(3661), "1M : 1S");
  EXPECT_EQ(TimeUtility::ChangeSecondsToMS(3600), "0S");
  // The short form shows the two largest units, even when the second is zero.
  EXPECT_EQ(TimeUtility::ChangeSecondsToShort(3600), "1H:0M");
  EXPECT_EQ(TimeUtility::ChangeSecondsToShort(90061), "1D:1H");
  EXPECT_EQ(TimeUtility::ChangeSecondsToShort(61), "1M:1S");
  EXPECT_EQ(TimeUtility::ChangeSecondsToShort(5), "5S");
  EXPECT_EQ(TimeUtility::FormatDownTime(90061), "01:01:01");
  EXPECT_EQ(TimeUtility::FormatDownTime2(3725), "02:05");
  EXPECT_EQ(TimeUtility::FormatDownTimeHM(3725), "01:02");
}

TEST_F(TimeUtilityTest, StampsAndToday) {
  SetNow(2026, 3, 4, 15, 30, 0);  // a Wednesday
  std::int64_t midnight = TimeUtility::GetCurrentTimeStampForLocalFirstDate();
  EXPECT_EQ(midnight, DateTime(2026, 3, 4, DateTimeKind::Utc).ToUnixSeconds());
  EXPECT_EQ(TimeUtility::GetCurrentTimeStamp(), midnight + 15 * 3600 + 30 * 60);
  EXPECT_EQ(TimeUtility::GetCurrentLocalTimeStamp(), TimeUtility::GetCurrentTimeStamp());
  EXPECT_TRUE(TimeUtility::CheckWithinToday(midnight));
  EXPECT_FALSE(TimeUtility::CheckWithinToday(midnight - 1));
  // Today runs from midnight up to, but not including, the next midnight.
  EXPECT_TRUE(TimeUtility::CheckWithinToday(midnight + 86399));
  EXPECT_FALSE(TimeUtility::CheckWithinToday(midnight + 86400));
  // Monday of this week.
  EXPECT_EQ(TimeUtility::GetCurrentTimeStampForLocalDate(true), midnight - 2 * 86400);
  // From 15:30 to midnight is 8.5 hours; a tick is 100 ns, so a second has 10,000,000.
  EXPECT_EQ(TimeUtility::CalRemainTimeForPeriod(1).Ticks(), 8LL * 3600 * 10000000 + 30LL * 60 * 10000000);
  EXPECT_THROW(TimeUtility::CalRemainTimeForPeriod(3), std::invalid_argument);
}

TEST_F(TimeUtilityTest, WeekBoundaries) {
  SetNow(2026, 3, 2);  // Monday: first day equals today
  EXPECT_EQ(TimeUtility::GetCurrentTimeStampForLocalDate(true), TimeUtility::GetCurrentTimeStampForLocalDate(false));
  SetNow(2026, 3, 8);  // Sunday: six days earlier
  // Sunday closes the Monday-based week, so its Monday is six days back, not one day ahead.
  EXPECT_EQ(TimeUtility::GetCurrentTimeStampForLocalDate(true),
            TimeUtility::GetCurrentTimeStampForLocalDate(false) - 6 * 86400);
  // Sunday: the next Sunday is a week away.
  EXPECT_EQ(TimeUtility::CalRemainTimeForPeriod(7).TotalDays(), 6.5);
  std::int64_t sunday = DateTime(2026, 3, 8, DateTimeKind::Utc).ToUnixSeconds();
  EXPECT_TRUE(TimeUtility::CheckWithinThisWeek(sunday));
  // This check starts its week on Sunday, unlike the Monday stamp above.
  EXPECT_FALSE(TimeUtility::CheckWithinThisWeek(sunday - 1));
  EXPECT_FALSE(TimeUtility::CheckWithinThisWeek(sunday + 7 * 86400));
}

// Nine hours ahead of UTC: Saturday 20:00 UTC is already Sunday 05:00 here, so every answer
// shows whether it reckons in local time or in UTC.
TEST_F(TimeUtilityTest, DayAnswersAreLocalAndTheWeekCheckIsUtc) {
  // POSIX zone strings count westward, so -9 means nine hours ahead of UTC. TearDown restores the
  // zone.
  setenv("TZ", "JST-9", 1);
  tzset();
  SetNow(2026, 3, 7, 20, 0, 0);
  const std::int64_t hour = 3600, day = 86400;
  const std::int64_t localMidnight = DateTime(2026, 3, 7, 15, 0, 0, DateTimeKind::Utc).ToUnixSeconds();
  EXPECT_EQ(TimeUtility::GetCurrentTimeStampForLocalFirstDate(), localMidnight);
  EXPECT_TRUE(TimeUtility::CheckWithinToday(localMidnight));
  EXPECT_FALSE(TimeUtility::CheckWithinToday(localMidnight - 1));
  EXPECT_FALSE(TimeUtility::CheckWithinToday(localMidnight + day));
  // Local Sunday: this week's Monday is six local days back.
  EXPECT_EQ(TimeUtility::GetCurrentTimeStampForLocalDate(true), localMidnight - 6 * day);
  // Local time is 05:00, which leaves 19 hours of the day; a reckoning in UTC would give 4.
  EXPECT_EQ(TimeUtility::CalRemainTimeForPeriod(1).Ticks(), 19 * hour * 10000000);
  EXPECT_EQ(TimeUtility::CalRemainTimeForPeriod(7).Ticks(), (6 * day + 19 * hour) * 10000000);
  // This one counts to 23:59:59, one second short of midnight.
  EXPECT_EQ(TimeUtility::GetToNextDayRemainingTime().Ticks(), (19 * hour - 1) * 10000000);
  // The UTC week still runs from Sunday 1 March.
  const std::int64_t utcWeekStart = DateTime(2026, 3, 1, DateTimeKind::Utc).ToUnixSeconds();
  EXPECT_TRUE(TimeUtility::CheckWithinThisWeek(utcWeekStart));
  EXPECT_FALSE(TimeUtility::CheckWithinThisWeek(utcWeekStart - 1));
  EXPECT_FALSE(TimeUtility::CheckWithinThisWeek(utcWeekStart + 7 * day));
  EXPECT_EQ(TimeUtility::GetCurrentLocalTimeStamp(), TimeUtility::GetCurrentTimeStamp());
}

TEST_F(TimeUtilityTest, AnUnsupportedPeriodRaisesItsMessage) {
  for (int period : {0, 3, 30}) {
    try {
      TimeUtility::CalRemainTimeForPeriod(period);
      // Reached when nothing was thrown, which would otherwise pass unnoticed.
      ADD_FAILURE() << period;
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), "不支持的周期参数");
    }
  }
}

TEST_F(TimeUtilityTest, UniqueDatesKeepFirstOccurrenceOrder) {
  std::int64_t day = 86400;
  // Each stamp is cut to its midnight before comparing, so days 5, 2, 5, 2, 9 shrink to 5, 2, 9,
  // unsorted.
  auto dates = TimeUtility::ConvertTimeStampListToUniqueDateList({5 * day + 10, 2 * day, 5 * day + 500, 2 * day + 1, 9 * day});
  ASSERT_EQ(dates.size(), 3u);
  EXPECT_EQ(dates[0].ToUnixSeconds(), 5 * day);
  EXPECT_EQ(dates[1].ToUnixSeconds(), 2 * day);
  EXPECT_EQ(dates[2].ToUnixSeconds(), 9 * day);
}

}  // namespace
}  // namespace Corvel
