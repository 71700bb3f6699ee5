// LevelControl: what a death means for the level: removal, kill counts, won and lost levels,
// main-line, dungeon and boss-event progression, the per-level rewards and the settlement form.
#include <algorithm>

#include "battle/control/IBattlingLevelInfo.h"
#include "battle/control/LevelControl.h"
#include "battle/units/EntityUnitLogicBase.h"
#include "data/modules/BossEventData.h"
#include "data/modules/DungeonEventData.h"
#include "data/player/DataPlayer.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/UIComponent.h"
#include "platform/tween/Tweens.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/entry/GameEntry.h"
#include "shell/events/BattleFormUnitFreeUpgradeEventArgs.h"
#include "shell/events/BattleSpeedUpBonusNumChangeEvent.h"
#include "shell/events/BossLevelStateEventArgs.h"
#include "shell/events/ChangeOurUnitNumEventArgs.h"
#include "shell/events/CoinDropEventArgs.h"
#include "shell/events/DailyTaskValueChangeEventArgs.h"
#include "shell/events/DungeonBattleLevelTitleChangeEventArgs.h"
#include "shell/events/DungeonLevelEnemyDieEventArgs.h"
#include "shell/events/FoodDropEventArgs.h"
#include "shell/events/PassMissionValueChangeEventArgs.h"
#include "shell/events/RedBottleDropEventArgs.h"
#include "shell/events/RefreshBattleInfoEventArgs.h"
#include "shell/events/RefreshUnitPowerLevelCellEventArgs.h"
#include "shell/forms/EnumUIForm.h"
#include "shell/forms/UGuiForm.h"
#include "shell/forms/UIBattlingParam.h"
#include "shell/forms/UIExtension.h"
#include "shell/forms/UISettlementParam.h"
#include "shell/util/NumericalValueUtility.h"

namespace Corvel {

using namespace Platform;
using Data::EnumEffectType;
using Data::LevelType;

namespace {

// UpdateMainLineLevelData ends an episode at this level, and SwitchBossEventMainLineLevel wraps
// the maps of a boss event at the same number, so changing it moves both.
constexpr int kMainLineLevels = 30;
constexpr int kDungeonLevels = 10;
constexpr int kBossLevels = 7;

// The instance may be null, so each caller in this file tests the pointer before it logs.
GameAnalyticsManager* Analytics() { return GameAnalyticsManager::Instance; }

// The value of a layer's entry, used directly; `fallback` when the layer lacks it.
float ValueOf(const Data::EffectLayer& layer, EnumEffectType type, float fallback) {
  auto it = layer.find(type);
  return it == layer.end() ? fallback : it->second.value;
}

}  // namespace

// ---- removal and kills ----

void LevelControl::RemoveUnit(int entityGId, bool isEnemy, bool isBoss, bool isBegin) {
  LevelBattlingData& battle = levelBattlingData;
  if (!isEnemy) {
    // An id that is no longer in the map returns at once, so a repeated call for the same unit
    // neither sends a second -1 nor starts a second defeat.
    auto it = battle.dicOurUnits.find(entityGId);
    if (it == battle.dicOurUnits.end()) return;
    EntityUnitLogicBase* unit = it->second;
    // The unit's row id is read before the erase, while the entry still leads to the unit. A unit
    // without data is recorded as 0.
    battle.latestDiedUnit.push_back(unit->UnitData() ? unit->UnitData()->UnitId : 0);
    battle.dicOurUnits.erase(it);
    // In this file each erase or clear of a unit map is followed by this call, so that no lookup
    // keeps working from the old contents. Keep the pair together when adding another removal.
    InvalidateUnitIndex();
    Fire(ChangeOurUnitNumEventArgs::Create(-1));
    HideEntity(entityGId);
    if (battle.dicOurUnits.empty()) LevelLoseSettlement();
    return;
  }

  auto it = battle.dicEnemyUnits.find(entityGId);
  // Only an enemy actually taken off the field counts as a kill.
  if (it == battle.dicEnemyUnits.end()) return;
  battle.dicEnemyUnits.erase(it);
  InvalidateUnitIndex();
  HideEntity(entityGId);
  // Removals flagged isBoss or isBegin take the enemy off the field and stop here. They fire no
  // kill event, raise no count and start no win judgement in this method.
  if (isBoss || isBegin) return;

  const LevelType type = levelInitData.currentLevelType;
  if (type == LevelType::Dungeon) {
    // A dungeon is won by count, not by an empty field: a kill scores when its id is on the
    // level's list, and the id is then struck off so it cannot score twice. With
    // allDungeonLevelEnemyNum at 20, the twentieth listed kill sets isWin, even if other enemies
    // still stand.
    auto listed = std::find(battle.dungeonEnemyIdList.begin(), battle.dungeonEnemyIdList.end(), entityGId);
    if (listed != battle.dungeonEnemyIdList.end()) {
      ++battle.dungeonLevelKilledEnemyNum;
      battle.dungeonEnemyIdList.erase(listed);
      Fire(DungeonLevelEnemyDieEventArgs::Create());
      if (battle.dungeonLevelKilledEnemyNum >= battle.allDungeonLevelEnemyNum) {
        battle.isWin = true;
        // The generation is copied now and compared when the delay of one second ends. If
        // levelGeneration_ has changed by then, the call does nothing, so a win from an earlier
        // level cannot advance a later one.
        const int generation = levelGeneration_;
        Tweens::DelayedCall(
            1.0f,
            [this, generation] {
              if (levelGeneration_ == generation) UpdateDungeonLevelData();
            },
            true)
            ->SetTarget(this);
      }
    }
  }
  if (type == LevelType::MainLine) Fire(DailyTaskValueChangeEventArgs::Create(Data::DailyTaskType::DefeatEnemy));
  Fire(PassMissionValueChangeEventArgs::Create(Data::PassMissionType::DefeatEnemy, 1));
  // Counted before the judgement, which may already load the next level.
  if (type != LevelType::MainLine) {
    ++battle.currentDefeatEnemyCount;
    Fire(RefreshBattleInfoEventArgs::Create(battle.currentDefeatEnemyCount));
  }
  // Main line and boss events are judged when the last enemy leaves. Dungeon is left out because
  // its win was already decided by the kill count above.
  if (battle.dicEnemyUnits.empty()) {
    if (type == LevelType::MainLine)
      MainLineBattleResultJudgement();
    else if (type == LevelType::Boss)
      BossEventBattleResultJudgement();
  }
}

// isWin has to be set before the update, since UpdateMainLineLevelData returns without doing
// anything while it is false. The reward factor is worked out here, before that method can raise
// the episode number.
void LevelControl::MainLineBattleResultJudgement() {
  levelBattlingData.isWin = true;
  UpdatePlayerLevelData(GetMainLineCoinAwardNum());
}

// rewardMulti matters for the main line alone. The dungeon and boss branches ignore it and take
// their rewards from the event tables.
void LevelControl::UpdatePlayerLevelData(float rewardMulti) {
  switch (levelInitData.currentLevelType) {
    case LevelType::MainLine:
      UpdateMainLineLevelData(rewardMulti);
      break;
    case LevelType::Dungeon:
      UpdateDungeonLevelData();
      break;
    case LevelType::Boss:
      UpdateBossLevelData();
      break;
  }
}

// ---- main line ----

void LevelControl::UpdateMainLineLevelData(float rewardMulti) {
  LevelBattlingData& battle = levelBattlingData;
  if (!battle.isWin || dataPlayer == nullptr) return;
  Data::UserData& user = dataPlayer->userData;
  CheckIfFreeUpgradeUnit();
  ResetOurUnitPosition();
  // Each won main-line level uses up one unit of the speed bonus, with 0 as the floor: 3 becomes
  // 2, and 0.5 becomes 0 rather than -0.5.
  battle.gameSpeedBonusNum = std::max(battle.gameSpeedBonusNum - 1, 0.0f);
  Fire(BattleSpeedUpBonusNumChangeEvent::Create(battle.gameSpeedBonusNum));
  // The record is copied, while episode and level are references into levelInitData. Raising them
  // below therefore changes at once what the loader, the reward getters and the reports read.
  const int highest = user.currentEpisodeHighestLevel;
  int& episode = levelInitData.currentMainLineEpisode;
  int& level = levelInitData.currentMainLineEpisodeLevel;
  if (auto* analytics = Analytics()) analytics->LogMainLineEndProgression(episode, level);
  // This must run before level or episode is changed, because ReportLevelEnd reads both from
  // levelInitData and would otherwise report the next level as the one just won.
  ReportLevelEnd(true);

  if (level >= kMainLineLevels) {
    Pause();
    // The form is requested before the episode moves on, because OpenSettlementForm copies the
    // episode and level at this moment. After level 30 of episode 2 it shows 2 and 30, although
    // levelInitData holds 3 and 1 a few lines later.
    OpenSettlementForm(true, rewardMulti);
    episode += 1;
    // The record moves only when the new episode is beyond it. Finishing episode 3 again with
    // episode 5 already reached makes episode 4 the current one and leaves the record at 5.
    if (user.currentHighestEpisode < episode) {
      user.currentHighestEpisode = episode;
      user.currentEpisodeHighestLevel = 1;
    }
    user.currentEpisodeLevel = 1;
    level = 1;
    dataPlayer->SaveData();
    // The map is cleared directly instead of through RemoveUnit, which would treat the last unit
    // leaving as a defeat and replace the pending win with a loss.
    battle.dicOurUnits.clear();
    InvalidateUnitIndex();
    return;
  }
  // Both tests are needed. The level record belongs to the highest episode, so winning level 12 of
  // an older episode must not overwrite a record of 5 in the newest one.
  if (highest < level && episode >= user.currentHighestEpisode) {
    user.currentEpisodeHighestLevel = level;
    dataPlayer->SaveData();
  }
  level += 1;
  user.currentEpisodeLevel = level;
  dataPlayer->SaveData();
  Fire(FoodDropEventArgs::Create(BIorF(GetFoodPassLevelReward()), Vector2{0, 0}));
  // The coin reward depends on the episode and not on the level, so having raised level above does
  // not alter the amount.
  Fire(CoinDropEventArgs::Create(BIorF(GetCoinPassLevelReward()), Vector2{0, 0}));
  levelInitData.currentLevelType = LevelType::MainLine;
  LoadLevelByInitData();
  ChangeBattleState(BattleState::Battling);
  UpdateBattlingFormLevelInfo(battle.isWin, LevelType::MainLine, episode, level, 1);
  Fire(RefreshUnitPowerLevelCellEventArgs::Create());
}

// ---- dungeon ----

void LevelControl::UpdateDungeonLevelData() {
  LevelBattlingData& battle = levelBattlingData;
  if (!battle.isWin || dataPlayer == nullptr) return;
  Data::UserData& user = dataPlayer->userData;
  isBeginDungeonLevel = false;
  ResetDungeonLevelOutUnitPosition();
  const int highest = user.currentDungeonEventHighestLevel;
  int& tier = levelInitData.currentSpecialLevelTier;
  int& level = levelInitData.currentSpecialLevel;
  if (auto* analytics = Analytics()) analytics->LogDungeonEndProgression(levelInitData.currentLevelType, tier, level, -1);
  ReportLevelEnd(true);

  // True from level 10 on. This branch ends the tier and returns, so no food or red bottle drop is
  // fired and no next level is loaded.
  if (level > kDungeonLevels - 1) {
    Pause();
    // Rewards and form read the tier and level straight from levelInitData, so this call must come
    // before level goes back to 1 and tier is raised. Moved below, it would show and pay for level
    // 1 of the next tier.
    OpenDungeonLevelSettlementForm(true, 0, static_cast<int>(GetDungeonRedBottleAwardNum(level)),
                                   static_cast<int>(GetDungeonGemAwardNum(level)));
    // tier has not been raised yet, so tier + 1 is the tier being unlocked. Replaying tier 2 with
    // tier 4 already open leaves both records as they are.
    if (user.currentDungeonEventTier < tier + 1) {
      user.currentDungeonEventTier = tier + 1;
      user.currentDungeonEventHighestLevel = 1;
    }
    level = 1;
    tier += 1;
    user.currentDungeonEventLevel = 1;
    battle.dicOurUnits.clear();
    InvalidateUnitIndex();
    return;
  }
  if (highest < level) user.currentDungeonEventHighestLevel = level;
  // level is a reference and rises on the next line, so the cleared level is kept aside for the
  // red bottle reward. After winning level 4, the reward is looked up for 4 while the loader gets
  // 5.
  const int won = level;
  level += 1;
  user.currentDungeonEventLevel = level;
  Fire(FoodDropEventArgs::Create(BIorF(GetFoodPassLevelReward()), Vector2{0, 0}));
  Fire(RedBottleDropEventArgs::Create(static_cast<int>(GetDungeonRedBottleAwardNum(won))));
  Fire(DungeonBattleLevelTitleChangeEventArgs::Create(LevelType::Dungeon, level, tier));
  levelInitData.currentLevelType = LevelType::Dungeon;
  levelInitData.currentSpecialLevelMainLineLevel = 1;
  LoadLevelByInitData();
  ChangeBattleState(BattleState::Battling);
  UpdateBattlingFormLevelInfo(true, LevelType::Dungeon, tier, level, 1);
}

// ---- boss events ----

void LevelControl::BossEventBattleResultJudgement() {
  // Neither switch method tests isWin itself, so it is set here first. isBossLevel then decides
  // the path: a won boss fight advances the event level, while a won ordinary map leads to the
  // next map of the same level.
  levelBattlingData.isWin = true;
  ResetOurUnitPosition();
  if (dataPlayer && dataPlayer->userData.isBossLevel)
    SwitchBossEventBossLevel();
  else
    SwitchBossEventMainLineLevel();
}

void LevelControl::UpdateBossLevelData() {
  // Unlike the judgement method, which declares the win itself, this entry relies on isWin having
  // been set earlier and does nothing without it.
  if (!levelBattlingData.isWin) return;
  ResetOurUnitPosition();
  if (dataPlayer && dataPlayer->userData.isBossLevel) {
    Log::Debug("SwitchBossEventBossLevel");
    SwitchBossEventBossLevel();
  } else {
    SwitchBossEventMainLineLevel();
  }
}

void LevelControl::SwitchBossEventMainLineLevel() {
  // map is a reference, so the analytics call has to come before it changes in order to log the
  // map just finished. The tier and event level stay the same here, and ReportLevelEnd is not
  // called, since the event level goes on.
  int& map = levelInitData.currentSpecialLevelMainLineLevel;
  if (auto* analytics = Analytics())
    analytics->LogDungeonEndProgression(levelInitData.currentLevelType, levelInitData.currentSpecialLevelTier,
                                        levelInitData.currentSpecialLevel, map);
  levelInitData.currentLevelType = LevelType::Boss;
  // Maps run in a circle: 12 leads to 13, and 30 leads back to 1.
  map = map >= kMainLineLevels ? 1 : map + 1;
  LoadLevelByInitData();
  UpdateBattlingFormLevelInfo(levelBattlingData.isWin, LevelType::Boss, levelInitData.currentSpecialLevelTier,
                              levelInitData.currentSpecialLevel, map);
}

void LevelControl::SwitchBossEventBossLevel() {
  LevelBattlingData& battle = levelBattlingData;
  if (dataPlayer == nullptr) return;
  Data::UserData& user = dataPlayer->userData;
  const int highest = user.currentBossEventHighestLevel;
  int& tier = levelInitData.currentSpecialLevelTier;
  int& level = levelInitData.currentSpecialLevel;
  if (auto* analytics = Analytics()) analytics->LogDungeonEndProgression(levelInitData.currentLevelType, tier, level, -1);
  ReportLevelEnd(true);

  // True from level 7 on. As with the dungeon, the form and its rewards are taken before tier and
  // level change, because both are read live from levelInitData.
  if (level > kBossLevels - 1) {
    Pause();
    OpenDungeonLevelSettlementForm(true, 0, static_cast<int>(GetBossRedBottleAwardNum(level)),
                                   static_cast<int>(GetBossGemAwardNum(level)));
    if (user.currentBossEventTier < tier + 1) {
      user.currentBossEventTier = tier + 1;
      user.currentBossEventHighestLevel = 1;
    }
    level = 1;
    tier += 1;
    user.currentBossEventLevel = 1;
    battle.dicOurUnits.clear();
    InvalidateUnitIndex();
    return;
  }
  if (highest < level) user.currentBossEventHighestLevel = level;
  // Kept because level is raised next, while the red bottle reward belongs to the level just
  // beaten.
  const int won = level;
  level += 1;
  user.currentBossEventLevel = level;
  Fire(FoodDropEventArgs::Create(BIorF(GetFoodPassLevelReward()), Vector2{0, 0}));
  Fire(RedBottleDropEventArgs::Create(static_cast<int>(GetBossRedBottleAwardNum(won))));
  // With the flag cleared, the next win is handled by SwitchBossEventMainLineLevel, so the new
  // event level starts again with ordinary maps.
  user.isBossLevel = false;
  Fire(DungeonBattleLevelTitleChangeEventArgs::Create(LevelType::Boss, level, tier));
  levelInitData.currentLevelType = LevelType::Boss;
  LoadLevelByInitData();
  ChangeBattleState(BattleState::Battling);
  Fire(BossLevelStateEventArgs::Create(false));
  UpdateBattlingFormLevelInfo(true, LevelType::Boss, tier, level, 1);
}

// ---- defeat and the pause menu's end ----

void LevelControl::LevelLoseSettlement() {
  // The report goes out first, while levelInitData still describes the lost level. The main line
  // then leaves its outcome to RunPendingSettlement, whereas dungeon and boss events settle at
  // once.
  ReportLevelEnd(false);
  ChangeBattleState(BattleState::Settlement);
  Pause();
  if (levelInitData.currentLevelType == LevelType::MainLine)
    MainLineLevelLoseSettlement();
  else
    DungeonLevelLoseSettlement();
}

void LevelControl::MainLineLevelLoseSettlement() {
  // Decided on the next frame step, when the HUD's total holds every coin drop fired so far.
  pendingSettlement_ = PendingSettlement{false, levelInitData.currentLevelType, levelInitData.currentMainLineEpisode,
                                         levelInitData.currentMainLineEpisodeLevel, 1.0f, true};
  isSetLevelData = false;
}

void LevelControl::DungeonLevelLoseSettlement() {
  const LevelType type = levelInitData.currentLevelType;
  // The level being played was lost, so the reward is that of the level before it: losing on level
  // 4 looks up level 3. Losing on level 1 gives 0, for which the award getters return 0 without
  // asking the tables.
  const int cleared = levelInitData.currentSpecialLevel - 1;
  int gems = 0, redBottles = 0;
  if (type == LevelType::Dungeon) {
    gems = static_cast<int>(GetDungeonGemAwardNum(cleared));
    redBottles = static_cast<int>(GetDungeonRedBottleAwardNum(cleared));
  } else if (type == LevelType::Boss) {
    gems = static_cast<int>(GetBossGemAwardNum(cleared));
    redBottles = static_cast<int>(GetBossRedBottleAwardNum(cleared));
  }
  if (gems != 0 || redBottles != 0) {
    OpenDungeonLevelSettlementForm(false, 0, redBottles, gems);
    return;
  }
  // With nothing to pay out no form opens, and the battle goes from Settlement straight to Stop.
  if (dataPlayer) dataPlayer->LastBattleType = type;
  ChangeBattleState(BattleState::Stop);
}

void LevelControl::PauseSettleLevel() {
  ReportLevelEnd(false);
  Pause();
  isSetLevelData = false;
  // Clearing the map directly keeps RemoveUnit out of it. Removing the units one by one would end
  // in LevelLoseSettlement and report the same level a second time.
  levelBattlingData.dicOurUnits.clear();
  InvalidateUnitIndex();
  const LevelType type = levelInitData.currentLevelType;
  // The coins are read now and paid as they are, with no reward factor and no wait for the next
  // frame step.
  const int coins = levelBattlingData.battleCoinGot;
  if (type == LevelType::MainLine && coins > 0) {
    ChangeBattleState(BattleState::Settlement);
    if (GameEntry::UI)
      UIExtension::OpenUIForm(*GameEntry::UI, EnumUIForm::UISettlementForm,
                              UserData(UISettlementParam::Create(false, LevelType::MainLine,
                                                                 levelInitData.currentMainLineEpisode,
                                                                 levelInitData.currentMainLineEpisodeLevel, coins, 0, 0)));
    return;
  }
  if (type == LevelType::MainLine) {
    if (dataPlayer != nullptr) {
      int& fails = dataPlayer->userData.battleFailCount;
      fails += 1;
      static const char* const kLabels[] = {"1st", "2nd", "3rd", "4th", "5th"};
      // The first five coinless exits are logged, so a count of 3 picks "3rd". The counter goes on
      // rising, but from 6 the test fails, which also keeps the index inside the array.
      if (fails >= 1 && fails <= 5)
        if (auto* analytics = Analytics())
          analytics->LogMaxMainLineLevelDesign(kLabels[fails - 1], levelInitData.currentMainLineEpisode,
                                               levelInitData.currentMainLineEpisodeLevel);
    }
    ChangeBattleState(BattleState::Stop);
    return;
  }
  const int level = levelInitData.currentSpecialLevel;
  // On level 1 nothing has been cleared, so no reward is looked up. From level 2 on, the rewards
  // are those of level - 1, while the form is given the level that was being played.
  if (level > 1) {
    // The main line has returned above, so whatever is not a dungeon here uses the boss tables.
    const bool dungeon = type == LevelType::Dungeon;
    const int redBottles = static_cast<int>(dungeon ? GetDungeonRedBottleAwardNum(level - 1)
                                                    : GetBossRedBottleAwardNum(level - 1));
    const int gems = static_cast<int>(dungeon ? GetDungeonGemAwardNum(level - 1) : GetBossGemAwardNum(level - 1));
    if (gems != 0 || redBottles != 0) {
      if (GameEntry::UI)
        UIExtension::OpenUIForm(*GameEntry::UI, EnumUIForm::UISettlementForm,
                                UserData(UISettlementParam::Create(false, type, levelInitData.currentSpecialLevelTier,
                                                                   level, 0, gems, redBottles)));
      return;
    }
  }
  if (dataPlayer) dataPlayer->LastBattleType = type;
  ChangeBattleState(BattleState::Stop);
}

// ---- settlement forms ----

void LevelControl::OpenSettlementForm(bool isWin, float rewardMulti) {
  isSetLevelData = false;
  // The coins are read on the next frame step: the HUD's total then holds the finishing kill's.
  pendingSettlement_ = PendingSettlement{isWin, levelInitData.currentLevelType, levelInitData.currentMainLineEpisode,
                                         levelInitData.currentMainLineEpisodeLevel, rewardMulti, false};
}

void LevelControl::RunPendingSettlement() {
  if (!pendingSettlement_) return;
  // The request is copied and cleared before anything acts on it. It therefore runs once, and a
  // new request made while the form opens or the state changes is not wiped out afterwards.
  const PendingSettlement settlement = *pendingSettlement_;
  pendingSettlement_.reset();
  // The cast drops the fraction: 37 coins in episode 2, with a factor of 1.8, make 66.6 and are
  // shown as 66. A defeat carries the factor 1 and keeps the plain total.
  const int coins = static_cast<int>(static_cast<float>(levelBattlingData.battleCoinGot) * settlement.rewardMulti);
  if (settlement.isDefeat) {
    // A defeat without coins ends the battle with no form. A win skips this test and opens the
    // form even with 0 coins.
    if (levelBattlingData.battleCoinGot <= 0) {
      ChangeBattleState(BattleState::Stop);
      return;
    }
    Log::Debug("battleCoinGot: {0}", levelBattlingData.battleCoinGot);
  }
  if (GameEntry::UI)
    UIExtension::OpenUIForm(*GameEntry::UI, EnumUIForm::UISettlementForm,
                            UserData(UISettlementParam::Create(settlement.isWin, settlement.levelType,
                                                               settlement.episode, settlement.level, coins, 0, 0)));
}

// Type, tier and level are read at the time of the call and not stored, so callers must not have
// advanced them yet. Mind the order as well: this method takes red bottles before gems, but
// UISettlementParam::Create is given gems first.
void LevelControl::OpenDungeonLevelSettlementForm(bool isWin, int battleCrownCount, int redBottleCount, int gemCount) {
  isSetLevelData = false;
  if (GameEntry::UI)
    UIExtension::OpenUIForm(*GameEntry::UI, EnumUIForm::UISettlementForm,
                            UserData(UISettlementParam::Create(isWin, levelInitData.currentLevelType,
                                                               levelInitData.currentSpecialLevelTier,
                                                               levelInitData.currentSpecialLevel, battleCrownCount,
                                                               gemCount, redBottleCount)));
}

void LevelControl::UpdateBattlingFormLevelInfo(bool isWin, LevelType type, int episode, int level,
                                               int bossMainLineLevel) {
  // For dungeon and boss levels, episode carries the tier. If the form is not open or does not
  // implement IBattlingLevelInfo, the cast gives null and the update is dropped.
  if (GameEntry::UI == nullptr) return;
  auto* hud = dynamic_cast<IBattlingLevelInfo*>(UIExtension::GetUIForm(*GameEntry::UI, EnumUIForm::UIBattlingForm));
  if (hud != nullptr) hud->UpdateLevelInfo(UIBattlingParam::Create(isWin, type, episode, level, bossMainLineLevel));
}

// The numbers come from levelInitData at the moment of the call, so it has to run before a win
// raises them. Without a listener nothing is built.
void LevelControl::ReportLevelEnd(bool isWin) {
  if (!levelEndListener) return;
  LevelEndReport report;
  report.levelType = levelInitData.currentLevelType;
  report.isWin = isWin;
  if (report.levelType == LevelType::MainLine) {
    report.episodeOrTier = levelInitData.currentMainLineEpisode;
    report.level = levelInitData.currentMainLineEpisodeLevel;
  } else {
    report.episodeOrTier = levelInitData.currentSpecialLevelTier;
    report.level = levelInitData.currentSpecialLevel;
  }
  levelEndListener(report);
}

// ---- rewards ----

void LevelControl::CheckIfFreeUpgradeUnit() {
  // The card value is a percentage: 25 gives p = 0.25, and a draw up to and including 0.25 fires
  // the free upgrade. Without the card effect p is 0.
  const float p = ValueOf(levelBattlingData.cardEffect, EnumEffectType::FreeUpgrades, 0) / 100.0f;
  // A chance of 0 never succeeds, even on a draw of exactly 0.
  if (p > 0 && Random::Instance().Value() <= p) Fire(BattleFormUnitFreeUpgradeEventArgs::Create(true));
}

float LevelControl::GetFoodPassLevelReward() const {
  const LevelBattlingData& battle = levelBattlingData;
  // Interest is a percentage on top of the workshop cash, and the card multiplies the result:
  // interest 10, cash 50 and card 2 give 1.1 * 50 * 2 = 110. A missing card counts as 1, but
  // missing workshop cash makes the whole reward 0.
  return (ValueOf(battle.workshopEffect, EnumEffectType::InterestPerLevel, 0) / 100.0f + 1) *
         ValueOf(battle.workshopEffect, EnumEffectType::CashPerLevel, 0) *
         ValueOf(battle.cardEffect, EnumEffectType::CashPerLevel, 1);
}

float LevelControl::GetCoinPassLevelReward() const {
  const LevelBattlingData& battle = levelBattlingData;
  const Data::UserData* user = dataPlayer ? &dataPlayer->userData : nullptr;
  // The two packs multiply each other, so owning both gives 6. With workshop coins of 10, no card
  // or bless entry and episode 2, the result is 6 * 10 * 1.8 = 108. Without a workshop entry the
  // reward is 0.
  return (user && user->hasBuyedEpicPacks ? 3.0f : 1.0f) * (user && user->hasBuyedStarterPacks ? 2.0f : 1.0f) *
         ValueOf(battle.workshopEffect, EnumEffectType::CoinsPerLevel, 0) *
         ValueOf(battle.cardEffect, EnumEffectType::CoinsPerLevel, 1) * GetMainLineCoinAwardNum() *
         ValueOf(battle.blessEffect, EnumEffectType::AllCoin, 1);
}

float LevelControl::GetMainLineCoinAwardNum() const {
  // Each episode adds 0.8 to the factor: episode 1 gives 1.0, episode 2 gives 1.8 and episode 5
  // gives 4.2.
  return static_cast<float>(levelInitData.currentMainLineEpisode - 1) * 0.8f + 1.0f;
}

float LevelControl::GetDungeonGemAwardNum(int level) const {
  // Level 0 means that no level was cleared and is answered here without a table lookup. The tier
  // is not a parameter but comes from levelInitData, so a caller has to ask before raising it. The
  // three getters below work the same way.
  return level == 0 ? 0.0f
                    : static_cast<float>(Data::DungeonEventData::DungeonRewardGem(level, levelInitData.currentSpecialLevelTier));
}

float LevelControl::GetDungeonRedBottleAwardNum(int level) const {
  return level == 0 ? 0.0f
                    : static_cast<float>(
                          Data::DungeonEventData::DungeonRewardRedBottle(level, levelInitData.currentSpecialLevelTier));
}

float LevelControl::GetBossGemAwardNum(int level) const {
  return level == 0 ? 0.0f
                    : static_cast<float>(Data::BossEventData::BossRewardGem(level, levelInitData.currentSpecialLevelTier));
}

float LevelControl::GetBossRedBottleAwardNum(int level) const {
  return level == 0 ? 0.0f
                    : static_cast<float>(
                          Data::BossEventData::BossRewardRedBottle(level, levelInitData.currentSpecialLevelTier));
}

}  // namespace Corvel
