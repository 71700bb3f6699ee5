// PlayerBlessData: the saved state of one bless: when it was last activated (Unix seconds,
// 0 = never), its level and experience, and whether a free activation is on offer.
#pragma once
#include <cstdint>

namespace Corvel::Data {

class PlayerBlessData {
 public:
  std::int64_t lastActiveTime = 0;
  int blessLevel = 1;
  int blessExp = 0;
  bool canFreeActive = false;

  template <typename Self, typename Visitor>
  static void VisitFields(Self& self, Visitor&& visit) {
    visit("lastActiveTime", self.lastActiveTime);
    visit("blessLevel", self.blessLevel);
    visit("blessExp", self.blessExp);
    visit("canFreeActive", self.canFreeActive);
  }
};

}  // namespace Corvel::Data
