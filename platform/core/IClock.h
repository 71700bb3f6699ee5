// IClock: where the current time comes from. The game reads it through Clock::Current(), so
// tests and headless runs can put a ManualClock in place of the system clock.
#pragma once
#include "platform/core/DateTime.h"

namespace Corvel::Platform {

class IClock {
 public:
  virtual ~IClock() = default;
  // A UTC date-time.
  virtual DateTime UtcNow() const = 0;
  // A local date-time: UtcNow() converted through the system time zone.
  virtual DateTime Now() const { return UtcNow().ToLocalTime(); }
};

}  // namespace Corvel::Platform
