/*
 * Shows the outcome of a battle, pays its rewards once per opening and then closes itself. OnInit
 * looks up the two labels, OnOpen resets the timer and hands the parameter to Grant, and OnUpdate
 * counts real time until CloseAndStop fires the stop event and closes the form.
 */
#include "screens/battle/standins/UISettlementFormStandIn.h"

#include <fmt/format.h>

#include "data/player/DataPlayer.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/EventComponent.h"
#include "platform/ui/Text.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/entry/DataComponent.h"
#include "shell/entry/GameEntry.h"
#include "shell/events/ChangeBattleStateEventArgs.h"
#include "shell/forms/UISettlementParam.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UISettlementFormStandIn)

void UISettlementFormStandIn::OnInit(const Platform::UserData& userData) {
  UGuiFormEx::OnInit(userData);
  // Gives null when the child or its Text is absent, so Grant checks each label before writing to
  // it.
  auto textAt = [this](const char* path) -> Platform::Text* {
    Platform::Transform* child = transform().Find(path);
    return child ? child->gameObject().GetComponent<Platform::Text>() : nullptr;
  };
  outcome = textAt("Panel/Outcome");
  rewards = textAt("Panel/Rewards");
}

void UISettlementFormStandIn::OnOpen(const Platform::UserData& userData) {
  UGuiFormEx::OnOpen(userData);
  // Both fields are reset on each opening: a closing flag left true from an earlier showing would
  // make OnUpdate return at once, and the form would never close by itself.
  shownFor = 0;
  closing = false;
  if (auto* param = Platform::UserDataAs<UISettlementParam>(userData)) Grant(*param);
}

void UISettlementFormStandIn::Grant(const UISettlementParam& param) {
  if (outcome) outcome->SetText(param.IsBattleSuccess ? "Victory" : "Defeat");
  if (rewards)
    rewards->SetText(fmt::format("Coins +{0}   Gems +{1}   Potions +{2}", param.RewardNum, param.RewardGemNum,
                                 param.RewardPotionNum));
  // The labels are written before this check, so the outcome still shows when there is no player
  // data to pay into.
  auto* player = GameEntry::Data ? GameEntry::Data->GetData<Data::DataPlayer>() : nullptr;
  if (player == nullptr) return;
  player->AddCoin(BIorF(param.RewardNum), "Settlement", "Battle", true);
  player->AddGem(param.RewardGemNum, "Settlement", "Battle", true);
  player->AddRedBottle(param.RewardPotionNum, "Settlement", "Battle", true);
  player->LastBattleType = param.SettlementLevelType;
  for (auto it = player->userData.CanAdUpgradeAttrDic.begin(); it != player->userData.CanAdUpgradeAttrDic.end(); ++it)
    it.value() = true;
  if (!param.IsBattleSuccess) {
    // Counts the defeat before the label is chosen: the first one makes fails 1 and picks
    // kLabels[0], "1st". From the sixth on nothing is logged, which also keeps the index inside
    // the five labels.
    int& fails = ++player->userData.battleFailCount;
    static const char* const kLabels[] = {"1st", "2nd", "3rd", "4th", "5th"};
    if (param.SettlementLevelType == Data::LevelType::MainLine && fails >= 1 && fails <= 5)
      if (GameAnalyticsManager* analytics = GameAnalyticsManager::Instance)
        analytics->LogMaxMainLineLevelDesign(kLabels[fails - 1], param.CurrentEpisode, param.CurrentEpisodeLevel);
  }
  // Saved last, so one save covers the rewards, the battle type, the upgrade flags and the defeat
  // count.
  player->SaveData();
}

void UISettlementFormStandIn::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiFormEx::OnUpdate(elapseSeconds, realElapseSeconds);
  if (closing) return;
  shownFor += realElapseSeconds;
  if (shownFor >= ShowSeconds) CloseAndStop();
}

void UISettlementFormStandIn::CloseAndStop() {
  // Set before the event and the close, so a later OnUpdate returns early and the stop event is
  // fired once per opening.
  closing = true;
  if (GameEntry::Event) GameEntry::Event->Fire(this, ChangeBattleStateEventArgs::Create(BattleState::Stop));
  Close(true);
}

}  // namespace Corvel
