// UIGuideBase: a data-driven runner of tutorial groups (Guide table): it starts the first
// unfinished group whose previous group is done, runs its steps one by one (each after its
// delay, through the step function its row names) and marks groups finished. The shipped game
// guides through UIGuideForm instead; nothing creates a runner yet.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/core/OrderedMap.h"
#include "platform/engine/Component.h"

namespace Corvel::Data {
class DataGuide;
class DataPlayer;
class GuideData;
}  // namespace Corvel::Data

namespace Corvel {

class UIGuideBase : public Platform::Component {
 public:
  using StepFunction = std::function<void()>;

  void InitData();
  void CheckGuideGroup();
  void StartGuide();
  void Execute();
  void DelayExecute();
  void NextGuide();
  void TriggerGuideGroup(int groupId);
  void SkipGuide();
  // The "Execute{FuncId}" step functions a game registers.
  void RegisterStep(int funcId, StepFunction step) { steps_[funcId] = std::move(step); }

  void OpenDialogue() {}
  void OpenGuideForm() {}
  void OpenGuideDragForm() {}
  void OpenGuideHintForm() {}

  // Fields: "GuideGroups", "TriggerGroups" (lists of group ids).
  void Deserialize(const nlohmann::ordered_json& fields) override;
  void Update() override;

  Data::DataPlayer* dataPlayer = nullptr;
  Data::DataGuide* dataGuide = nullptr;
  int GroupId = 0;
  int index = 0;
  const Data::GuideData* guideData = nullptr;
  std::vector<int> ids;
  std::vector<int> GuideGroups;
  std::vector<int> TriggerGroups;
  float delayTime = 0;
  std::optional<int> GuideMaskFormSerialId;
  static inline bool IsGuiding = false;
  Platform::OrderedMap<int, int> dicGuideLog;

 private:
  bool GroupFinished(int groupId) const;
  std::map<int, StepFunction> steps_;
  bool delaying_ = false;
};

}  // namespace Corvel
