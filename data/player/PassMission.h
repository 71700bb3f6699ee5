// PassMission: one battle-pass mission, its progress, and whether its experience was claimed.
#pragma once
#include <string>

namespace Corvel::Data {

struct PassMission {
  int id = 0;
  std::string desc;
  int targetCount = 0;
  int currentCount = 0;
  bool isFinished = false;
  bool isClaimExp = false;

  PassMission() = default;
  PassMission(int id, int targetCount, std::string desc) : id(id), desc(std::move(desc)), targetCount(targetCount) {}

  // Adds progress; the first time the target is reached the mission's finish goes to analytics.
  void IncreaseCount(int count);

  template <typename Self, typename Visitor>
  static void VisitFields(Self& self, Visitor&& visit) {
    visit("id", self.id);
    visit("desc", self.desc);
    visit("targetCount", self.targetCount);
    visit("currentCount", self.currentCount);
    visit("isFinished", self.isFinished);
    visit("isClaimExp", self.isClaimExp);
  }
};

}  // namespace Corvel::Data
