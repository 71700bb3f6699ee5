/*
 * Holds one process-wide atomic pointer to the installed clock; null stands for the system clock.
 */
#include "platform/core/Clock.h"

#include <atomic>

namespace Corvel::Platform {
namespace {

const SystemClock& TheSystemClock() {
  static const SystemClock clock;
  return clock;
}

std::atomic<const IClock*>& Installed() {
  static std::atomic<const IClock*> clock{nullptr};
  return clock;
}

}  // namespace

const IClock& Clock::Current() {
  // Acquire pairs with the release in SetCurrent, so a reader sees the clock's fully built state.
  const IClock* clock = Installed().load(std::memory_order_acquire);
  return clock != nullptr ? *clock : TheSystemClock();
}

void Clock::SetCurrent(const IClock* clock) { Installed().store(clock, std::memory_order_release); }

}  // namespace Corvel::Platform
