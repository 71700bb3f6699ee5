// ViewAdFree: the daily counters of one shop offer: video views and free claims left, each with
// the time it was last used.
#pragma once
#include "platform/core/DateTime.h"

namespace Corvel::Data {

class ViewAdFree {
 public:
  int ViewAdCount = 0;
  Platform::DateTime ViewAdTime;
  int FreeCount = 0;
  Platform::DateTime FreeTime;

  ViewAdFree() = default;
  ViewAdFree(int viewAdCount, Platform::DateTime viewAdTime, int freeCount, Platform::DateTime freeTime)
      : ViewAdCount(viewAdCount), ViewAdTime(viewAdTime), FreeCount(freeCount), FreeTime(freeTime) {}

  // The saved fields, in save order.
  template <typename Self, typename Visitor>
  static void VisitFields(Self& self, Visitor&& visit) {
    visit("ViewAdCount", self.ViewAdCount);
    visit("ViewAdTime", self.ViewAdTime);
    visit("FreeCount", self.FreeCount);
    visit("FreeTime", self.FreeTime);
  }
};

}  // namespace Corvel::Data
