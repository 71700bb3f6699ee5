/*
 * Keeps the running figures of one battle and prints them into two text widgets. OnOpen clears the
 * totals, copies the level from the open parameter and subscribes to the battle events; each drop
 * or dungeon kill then updates a figure and calls Refresh. Level switches arrive through
 * UpdateLevelInfo, which shares CopyLevel with OnOpen but leaves food and coins alone. In boss
 * events OnUpdate counts down and, at zero, fires the event that asks for the boss level.
 */
#include "screens/battle/standins/UIBattlingFormStandIn.h"

#include <fmt/format.h>

#include "data/modules/DataLevel.h"
#include "data/modules/DungeonEventData.h"
#include "data/player/DataPlayer.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/EventComponent.h"
#include "platform/ui/Text.h"
#include "shell/entry/DataComponent.h"
#include "shell/entry/GameEntry.h"
#include "shell/events/BattleCoinChangeEventArgs.h"
#include "shell/events/BattleStateChangedEventArgs.h"
#include "shell/events/CoinDropEventArgs.h"
#include "shell/events/DungeonLevelEnemyDieEventArgs.h"
#include "shell/events/FoodDropEventArgs.h"
#include "shell/events/LoadBossLevelEventArgs.h"
#include "shell/forms/UIBattlingParam.h"
#include "shell/util/IntStringUtility.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIBattlingFormStandIn)

using Platform::Framework::EventHandler;
using Platform::Framework::GameEventArgs;

namespace {

// Looked up on each call instead of cached; null while there is no data component.
Data::DataPlayer* Player() { return GameEntry::Data ? GameEntry::Data->GetData<Data::DataPlayer>() : nullptr; }

}  // namespace

void UIBattlingFormStandIn::OnInit(const Platform::UserData& userData) {
  UGuiFormEx::OnInit(userData);
  // A missing child gives null, and Refresh skips a null widget, so the layout may leave out
  // either text.
  auto textAt = [this](const char* path) -> Platform::Text* {
    Platform::Transform* child = transform().Find(path);
    return child ? child->gameObject().GetComponent<Platform::Text>() : nullptr;
  };
  title = textAt("Title");
  totals = textAt("Totals");
}

void UIBattlingFormStandIn::OnOpen(const Platform::UserData& userData) {
  UGuiFormEx::OnOpen(userData);
  // Reset before CopyLevel and Refresh, so the first text shown starts from zero totals and a full
  // countdown.
  food = BIorF(0);
  coins = BIorF(0);
  bossCountdown = BossCountdownSeconds;
  // Opened while the load request is being handled, so the run is already under way.
  battleState = BattleState::Battling;
  if (auto* param = Platform::UserDataAs<UIBattlingParam>(userData)) CopyLevel(*param);
  SubscribeEvents(true);
  Refresh();
}

void UIBattlingFormStandIn::OnClose(bool isShutdown, const Platform::UserData& userData) {
  // At shutdown the event component has already let go of every handler.
  if (!isShutdown) SubscribeEvents(false);
  UGuiFormEx::OnClose(isShutdown, userData);
}

// One list serves both directions, so a handler added here is also removed on close. The flag
// makes a repeated call with the same value do nothing, which prevents double subscription and
// drops being counted twice. It changes only when an event component exists.
void UIBattlingFormStandIn::SubscribeEvents(bool subscribe) {
  if (GameEntry::Event == nullptr || subscribed == subscribe) return;
  subscribed = subscribe;
  const std::pair<int, EventHandler> handlers[] = {
      {FoodDropEventArgs::EventId(), EventHandler(this, &UIBattlingFormStandIn::OnFoodDrop)},
      {CoinDropEventArgs::EventId(), EventHandler(this, &UIBattlingFormStandIn::OnCoinDrop)},
      {BattleStateChangedEventArgs::EventId(), EventHandler(this, &UIBattlingFormStandIn::OnBattleStateChanged)},
      {DungeonLevelEnemyDieEventArgs::EventId(), EventHandler(this, &UIBattlingFormStandIn::OnDungeonEnemyDie)},
  };
  for (const auto& [id, handler] : handlers) {
    if (subscribe)
      GameEntry::Event->Subscribe(id, handler);
    else
      GameEntry::Event->Unsubscribe(id, handler);
  }
}

void UIBattlingFormStandIn::CopyLevel(const UIBattlingParam& param) {
  // Must be compared before the fields below are overwritten. An update with the same type and
  // level keeps the time left, say 12 seconds, while going from level 3 to 4 starts again at 30. A
  // change of episode alone does not restart it.
  const bool newBossLevel = param.BattleType != BattleType || param.CurrentLevel != CurrentLevel;
  IsWin = param.IsWin;
  BattleType = param.BattleType;
  CurrentEpisode = param.CurrentEpisode;
  CurrentLevel = param.CurrentLevel;
  CurrentBossMainLineLevel = param.CurrentBossMainLineLevel;
  if (newBossLevel) bossCountdown = BossCountdownSeconds;
  if (BattleType == Data::LevelType::Dungeon) {
    auto* dataLevel = GameEntry::Data ? GameEntry::Data->GetData<Data::DataLevel>() : nullptr;
    const Data::DungeonEventData* dungeon = dataLevel ? dataLevel->GetDungeonEventData(CurrentLevel) : nullptr;
    // Without a dungeon row the target is 0. The kill count restarts on every copy in a dungeon,
    // even for the same level.
    enemyTarget = dungeon ? dungeon->EnemyCount() : 0;
    killed = 0;
  }
}

// Null is ignored and the old level info stays on screen.
void UIBattlingFormStandIn::UpdateLevelInfo(UIBattlingParam* userData) {
  if (userData == nullptr) return;
  CopyLevel(*userData);
  Refresh();
}

void UIBattlingFormStandIn::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiFormEx::OnUpdate(elapseSeconds, realElapseSeconds);
  Data::DataPlayer* player = Player();
  // The countdown runs only in a boss event, while battling and before the boss is called. In any
  // other state it holds its value and resumes from there.
  if (BattleType != Data::LevelType::Boss || battleState != BattleState::Battling || player == nullptr ||
      player->userData.isBossLevel)
    return;
  bossCountdown -= elapseSeconds;
  if (bossCountdown > 0) return;
  // Refilled now so that the next wait starts at the full 30 seconds; any overshoot of this frame
  // is dropped.
  bossCountdown = BossCountdownSeconds;
  // Set before the event is fired. It stops the countdown through the check above, and nothing in
  // this class clears it, so without it the boss would be called again every 30 seconds.
  player->userData.isBossLevel = true;
  if (GameEntry::Event)
    GameEntry::Event->Fire(this, LoadBossLevelEventArgs::Create(CurrentBossMainLineLevel, Data::LevelType::Boss,
                                                                CurrentEpisode, CurrentLevel));
}

void UIBattlingFormStandIn::OnFoodDrop(const void*, GameEventArgs& e) {
  auto* ne = dynamic_cast<FoodDropEventArgs*>(&e);
  if (ne == nullptr) return;
  food += ne->FoodNum;
  Refresh();
}

void UIBattlingFormStandIn::OnCoinDrop(const void*, GameEventArgs& e) {
  auto* ne = dynamic_cast<CoinDropEventArgs*>(&e);
  if (ne == nullptr) return;
  coins += ne->CoinNum;
  // Sends the new total, not the single drop: with 100 coins and a drop of 20, listeners get 120.
  if (GameEntry::Event) GameEntry::Event->Fire(this, BattleCoinChangeEventArgs::Create(coins));
  Refresh();
}

void UIBattlingFormStandIn::OnBattleStateChanged(const void*, GameEventArgs& e) {
  // Feeds the check in OnUpdate, so leaving the Battling state pauses the boss countdown.
  if (auto* ne = dynamic_cast<BattleStateChangedEventArgs*>(&e)) battleState = ne->StateAfterChange;
}

void UIBattlingFormStandIn::OnDungeonEnemyDie(const void*, GameEventArgs& e) {
  // Counts every such event without looking at the battle type; the number is shown only in the
  // dungeon title, and CopyLevel zeroes it on entering a dungeon.
  ++killed;
  Refresh();
}

// Rewrites both texts from the fields, so callers change the fields first. With episode 2, level
// 5, 3 kills and a target of 20, the dungeon title reads "Dungeon 2-5  3/20".
void UIBattlingFormStandIn::Refresh() {
  if (title != nullptr) {
    switch (BattleType) {
      case Data::LevelType::MainLine:
        title->SetText(fmt::format("Episode {0}  Level {1}", CurrentEpisode, CurrentLevel));
        break;
      case Data::LevelType::Dungeon:
        title->SetText(fmt::format("Dungeon {0}-{1}  {2}/{3}", CurrentEpisode, CurrentLevel, killed, enemyTarget));
        break;
      case Data::LevelType::Boss:
        title->SetText(fmt::format("Boss event {0}  Fight {1}", CurrentEpisode, CurrentLevel));
        break;
    }
  }
  if (totals != nullptr)
    totals->SetText(fmt::format("Food {0}   Coins {1}", IntStringUtility::BIorFToString3WithoutFloat(food),
                                IntStringUtility::BIorFToString3WithoutFloat(coins)));
}

}  // namespace Corvel
