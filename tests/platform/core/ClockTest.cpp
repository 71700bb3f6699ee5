/*
 * Checks that a ManualClock installed through Clock::SetCurrent drives Clock and DateTime alike,
 * and that passing null brings the system clock back. Tests install a clock, move it forward and
 * compare the readings. The fixture uninstalls it afterwards.
 */
#include "platform/core/Clock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace Corvel::Platform {
namespace {

class ClockTest : public testing::Test {
 protected:
  // The manual clocks are locals of the test bodies and are already destroyed here, so an
  // installed pointer must not reach the next test.
  void TearDown() override { Clock::SetCurrent(nullptr); }
};

TEST_F(ClockTest, InstalledManualClockDrivesEveryReader) {
  ManualClock manual(DateTime(2024, 6, 1, 8, 0, 0, DateTimeKind::Utc));
  Clock::SetCurrent(&manual);
  EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 6, 1, 8, 0, 0));
  EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(Clock::UtcNow(), manual.UtcNow());

  manual.Advance(TimeSpan(0, 30, 0));
  manual.AdvanceSeconds(0.5);
  EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 6, 1, 8, 30, 0, 500));
  EXPECT_EQ(DateTime::Now(), DateTime::UtcNow().ToLocalTime());
  EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
  EXPECT_EQ(DateTime::Today(), DateTime::Now().Date());
}

TEST_F(ClockTest, ManualClockStoresLocalInstantsAsUtc) {
  const DateTime local = DateTime(2024, 6, 1, 8, 0, 0, DateTimeKind::Utc).ToLocalTime();
  ManualClock manual(local);
  EXPECT_EQ(manual.UtcNow(), DateTime(2024, 6, 1, 8, 0, 0));
  EXPECT_EQ(manual.UtcNow().Kind(), DateTimeKind::Utc);
}

TEST_F(ClockTest, SystemClockIsBackWhenNothingIsInstalled) {
  ManualClock manual;
  Clock::SetCurrent(&manual);
  Clock::SetCurrent(nullptr);
  // The two clocks are read one after the other, so a few seconds of difference are accepted.
  const int64_t systemSeconds = static_cast<int64_t>(std::time(nullptr));
  const int64_t clockSeconds = Clock::UtcNow().ToUnixSeconds();
  EXPECT_LE(std::abs(clockSeconds - systemSeconds), 5);
  EXPECT_EQ(Clock::UtcNow().Kind(), DateTimeKind::Utc);
}

}  // namespace
}  // namespace Corvel::Platform
