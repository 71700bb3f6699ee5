/*
 * Runs guide groups as a small state machine over GroupId, index and guideData. CheckGuideGroup
 * picks a group, StartGuide loads its step ids, Execute prepares a step, Update waits out its
 * delay and DelayExecute calls the registered function. NextGuide records the step and moves on,
 * returning to CheckGuideGroup after the last one. InitData has to come first, because
 * CheckGuideGroup does nothing without dataGuide. IsGuiding is static and so shared by all
 * runners.
 */
#include "shell/forms/UIGuideBase.h"

#include <algorithm>

#include "data/modules/DataGuide.h"
#include "data/player/DataPlayer.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/framework/UIComponent.h"
#include "platform/ui/TemplateReference.h"
#include "shell/entry/DataComponent.h"
#include "shell/entry/GameEntry.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIGuideBase)

namespace {
std::vector<int> ReadIds(const nlohmann::ordered_json& fields, const char* key) {
  std::vector<int> out;
  auto found = fields.find(key);
  // A missing key or a value that is not an array gives an empty list; entries that are not
  // integers are skipped.
  if (found == fields.end() || !found->is_array()) return out;
  for (const auto& id : *found)
    if (id.is_number_integer()) out.push_back(id.get<int>());
  return out;
}
}  // namespace

void UIGuideBase::Deserialize(const nlohmann::ordered_json& fields) {
  GuideGroups = ReadIds(fields, "GuideGroups");
  TriggerGroups = ReadIds(fields, "TriggerGroups");
}

void UIGuideBase::InitData() {
  dataPlayer = GameEntry::Data != nullptr ? GameEntry::Data->GetData<Data::DataPlayer>() : nullptr;
  dataGuide = GameEntry::Data != nullptr ? GameEntry::Data->GetData<Data::DataGuide>() : nullptr;
  dicGuideLog.clear();
  IsGuiding = false;
}

bool UIGuideBase::GroupFinished(int groupId) const {
  return dataPlayer != nullptr && dataPlayer->GuideGroupIsFinish(groupId);
}

void UIGuideBase::CheckGuideGroup() {
  if (dataGuide == nullptr) return;
  const bool listed = std::find(GuideGroups.begin(), GuideGroups.end(), GroupId) != GuideGroups.end();
  // An unfinished group outside GuideGroups, such as one started by TriggerGuideGroup, is left to
  // run instead of being replaced by a listed one.
  if (GroupId > 0 && !GroupFinished(GroupId) && !listed) return;
  GroupId = 0;
  for (int group : GuideGroups) {
    if (GroupFinished(group)) continue;
    const int previous = dataGuide->GetPrevGroup(group);
    // A previous id of 0 or below means no prerequisite. Only the first unfinished group is
    // considered: with groups 1, 2, 3, where 1 is done and 2 waits on an unfinished group, nothing
    // starts, 3 is not tried and GroupId stays 0.
    if (previous <= 0 || GroupFinished(previous)) {
      GroupId = group;
      StartGuide();
    }
    return;
  }
}

void UIGuideBase::StartGuide() {
  const std::vector<int>* group = dataGuide != nullptr ? dataGuide->GetGroup(GroupId) : nullptr;
  ids = group != nullptr ? *group : std::vector<int>{};
  // Resumes at the index NextGuide last logged for this group since InitData, or at 0 for a group
  // not yet logged.
  index = Platform::ValueOr(dicGuideLog, GroupId, 0);
  Execute();
}

void UIGuideBase::Execute() {
  if (index < 0 || index >= static_cast<int>(ids.size())) return;
  guideData = dataGuide != nullptr ? dataGuide->GetGuideData(ids[static_cast<size_t>(index)]) : nullptr;
  if (guideData == nullptr) {
    Platform::Log::Error("guide data is nil , configId {0}", ids[static_cast<size_t>(index)]);
    return;
  }
  // A step runs only if the component named by its row is found from this object. Otherwise a
  // ToNext of 1 passes over the step, and any other value leaves the runner standing on it.
  if (Platform::TemplateReference::FindComponentByTypeName(gameObject(), std::string(guideData->Form())) != nullptr) {
    IsGuiding = true;
    if (guideData->DelayTime() > 0) {
      delayTime = guideData->DelayTime();
      delaying_ = true;
    } else {
      DelayExecute();
    }
  } else if (guideData->ToNext() == 1) {
    NextGuide();
  }
}

void UIGuideBase::Update() {
  if (!delaying_) return;
  delayTime -= Platform::Time::deltaTime();
  if (delayTime > 0) return;
  // Cleared before the call, because the step function may call NextGuide, which can start another
  // delay and set the flag again.
  delaying_ = false;
  DelayExecute();
}

void UIGuideBase::DelayExecute() {
  if (guideData == nullptr) return;
  // Rows of guide type 1 call no step function; they still close the mask form below.
  if (guideData->GuideType() != 1) {
    auto step = steps_.find(guideData->FuncId());
    if (step != steps_.end() && step->second) step->second();
  }
  if (GuideMaskFormSerialId && GameEntry::UI != nullptr && GameEntry::UI->HasUIForm(*GuideMaskFormSerialId))
    GameEntry::UI->CloseUIForm(*GuideMaskFormSerialId);
  GuideMaskFormSerialId.reset();
}

void UIGuideBase::NextGuide() {
  IsGuiding = false;
  dicGuideLog[GroupId] = index;
  if (dataPlayer != nullptr && guideData != nullptr) dataPlayer->GuideLog(GroupId, guideData->Id());
  // A finish mark completes the group before its last step, so a player who leaves during the
  // later steps is not sent through it again.
  if (dataPlayer != nullptr && guideData != nullptr && guideData->FinishMark() == 1) dataPlayer->AddGuideGroupFinish(GroupId);
  // With two steps and index 0, this gives 1 and the second step runs; the next call gives 2,
  // which ends the group.
  ++index;
  if (index < static_cast<int>(ids.size())) {
    Execute();
    return;
  }
  if (dataPlayer != nullptr) dataPlayer->AddGuideGroupFinish(GroupId);
  CheckGuideGroup();
}

void UIGuideBase::TriggerGuideGroup(int groupId) {
  // Ids outside TriggerGroups and finished groups are ignored; an accepted one replaces the
  // current group at once.
  if (std::find(TriggerGroups.begin(), TriggerGroups.end(), groupId) == TriggerGroups.end()) return;
  if (GroupFinished(groupId)) return;
  GroupId = groupId;
  StartGuide();
}

void UIGuideBase::SkipGuide() {
  IsGuiding = false;
  if (dataPlayer != nullptr) dataPlayer->AddGuideGroupFinish(GroupId);
}

}  // namespace Corvel
