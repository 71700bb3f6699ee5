// Clock: the one place the game reads the time from. Current() is the system clock unless a test
// or the headless runner has installed another IClock with SetCurrent. Including this header
// brings IClock, SystemClock and ManualClock along.
#pragma once
#include "platform/core/IClock.h"
#include "platform/core/ManualClock.h"
#include "platform/core/SystemClock.h"

namespace Corvel::Platform {

class Clock {
 public:
  static const IClock& Current();
  // Not owned; the caller keeps it alive while installed. nullptr restores the system clock.
  static void SetCurrent(const IClock* clock);

  static DateTime UtcNow() { return Current().UtcNow(); }
  static DateTime Now() { return Current().Now(); }
};

}  // namespace Corvel::Platform
