// AnalyticsProgressionStatus: how far a progression event has got, as the analytics SDK counts it.
#pragma once

namespace Corvel::Platform {

enum class AnalyticsProgressionStatus : int {
  Start = 1,
  Complete = 2,
};

}  // namespace Corvel::Platform
