/*
 * Reads the machine's wall clock and returns it as a UTC DateTime, adding the 100-nanosecond ticks
 * since 1970 to UnixEpochTicks.
 */
#include "platform/core/SystemClock.h"

#include <chrono>

namespace Corvel::Platform {

DateTime SystemClock::UtcNow() const {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
  const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  return DateTime(DateTime::UnixEpochTicks + sinceEpoch.count(), DateTimeKind::Utc);
}

}  // namespace Corvel::Platform
