// ManualClock: a clock that stands still until told to move; tests and headless runs set it to a
// known instant and advance it, so time-dependent logic is reproducible.
#pragma once
#include "platform/core/IClock.h"

namespace Corvel::Platform {

class ManualClock final : public IClock {
 public:
  // Starts at 2000-01-01 00:00:00 UTC unless given an instant.
  ManualClock() : utcNow_(2000, 1, 1, DateTimeKind::Utc) {}
  // A local or unspecified instant is converted to UTC first.
  explicit ManualClock(DateTime now) { Set(now); }

  DateTime UtcNow() const override { return utcNow_; }
  void Set(DateTime now) { utcNow_ = now.ToUniversalTime(); }
  void Advance(TimeSpan span) { utcNow_ += span; }
  void AdvanceSeconds(double seconds) { Advance(TimeSpan::FromSeconds(seconds)); }

 private:
  DateTime utcNow_;
};

}  // namespace Corvel::Platform
