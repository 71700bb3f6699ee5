// DailyTask: one of today's daily tasks and its progress.
#pragma once

namespace Corvel::Data {

class DailyTask {
 public:
  int id = 0;
  int weight = 0;
  int targetCount = 0;
  int currentCount = 0;
  bool isFinished = false;

  DailyTask() = default;
  DailyTask(int id, int weight, int targetCount) : id(id), weight(weight), targetCount(targetCount) {}

  // One more step; finished once the target is reached.
  void IncreaseCount();

  template <typename Self, typename Visitor>
  static void VisitFields(Self& self, Visitor&& visit) {
    visit("id", self.id);
    visit("weight", self.weight);
    visit("targetCount", self.targetCount);
    visit("currentCount", self.currentCount);
    visit("isFinished", self.isFinished);
  }
};

}  // namespace Corvel::Data
