// DataPlayer: the data module that owns the player's whole progress: one UserData record, made
// with new-player values at init, replaced by the stored record at load, and written back whole
// by SaveData to "player.es3" (PlayerSaveStore). It loads no table, so it is preload-ready at
// once, and it must come after DataCard in the data component's order.
// Its operations change the record in memory only: none of them saves, and each fires its
// change event only when the caller asks (isEventFire); callers save with SaveData.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/modules/DataBase.h"
#include "data/modules/EnumBlessType.h"
// -- progress operations (effect layers, cards, login, red points) --
#include "data/modules/CardData.h"
#include "data/modules/EffectEntry.h"
#include "data/modules/EffectLayer.h"
#include "data/modules/EnumCard.h"
#include "data/modules/EnumFunction.h"
#include "data/modules/EnumResearch.h"
#include "data/modules/EnumWorkshop.h"
#include "data/player/GuideStep.h"
#include "data/player/SevenDayRewardType.h"
#include "shell/events/RedPointTypeEnum.h"
// -- end of progress operations --
#include "data/modules/EnumShop.h"
#include "data/modules/LevelType.h"
#include "data/modules/WorkshopCategory.h"
#include "data/player/UserData.h"
#include "platform/core/OrderedMap.h"
#include "shell/util/BIorF.h"

namespace Corvel {
class GameAnalyticsManager;
}

namespace Corvel::Data {

class PlayerSaveStore;
class DataLevel;  // progress operations

class DataPlayer : public DataBase {
 public:
  // Bless type -> localization word id of its title (Bless_Name_Atk 419, Bless_Name_Hp 420,
  // Bless_Name_Coin 421), and of the word its effect text uses (the same words).
  static inline const Platform::OrderedMap<EnumBlessType, int> BlessTitleWords{
      {EnumBlessType::Attack, 419}, {EnumBlessType::Health, 420}, {EnumBlessType::Income, 421}};
  static inline const Platform::OrderedMap<EnumBlessType, int> BlessEffectWords{
      {EnumBlessType::Attack, 419}, {EnumBlessType::Health, 420}, {EnumBlessType::Income, 421}};

  // Seconds between autosaves; the countdown is reset by every load and save.
  static constexpr float SaveInterval = 10.0f;
  // Seconds of speed-up one speed-up video gives.
  static constexpr float SpeedUpSeconds = 300.0f;

  UserData userData;
  // The kind of the battle last started or settled; the main form picks its page from it.
  LevelType LastBattleType = LevelType::MainLine;
  // Set when the player lacked gems, so the shop opens at its gem section.
  bool isGem = false;
  int currentEpisode = 1;
  // The card the tutorial's first draw always gives.
  int newPlayerGuidCardId = 1;
  // Tutorial groups finished and the highest step reached per group, in this run only.
  std::vector<int> GuideFinishGroup;
  Platform::OrderedMap<int, int> DicGuideLog;
  // The autosave countdown, run by the battle controller.
  float saveDownTime = SaveInterval;
  // The workshop page's last tab.
  WorkshopCategory lastSelectedCategory = WorkshopCategory::Attack;

  DataPlayer();
  ~DataPlayer() override;

  // Replaces the record with the stored one, if there is a readable one, and tops it up with any
  // map entry it lacks (UserData::AddMissingEntries).
  void LoadData();
  // Writes the whole record; false (logged) when it could not be written.
  bool SaveData();
  void OnLoadDataEnd() {}

  // Where the record is kept: the path set here, else "player.es3" in the engine's user dir.
  // Without either the record is neither loaded nor saved (and a warning says so).
  void SetSaveFilePath(std::string path) { m_SaveFilePath = std::move(path); }
  std::string SaveFilePath() const;
  // Where the last unreadable save file was moved; empty when none was found.
  std::string LastBadSaveFilePath() const;

  // Currencies and ad tickets. itemType and itemId name the source or sink for analytics.
  // Coins: nothing when the whole part of `value` is 0; any balance is allowed.
  void AddCoin(const BIorF& value, const std::string& itemType, const std::string& itemId, bool isEventFire);
  // Gems: any balance is allowed; a spend also counts for the pass mission UseGem.
  void AddGem(int value, const std::string& itemType, const std::string& itemId, bool isEventFire);
  // Dungeon keys: a change that would go below zero is refused (logged).
  void AddDungeonKey(int value, const std::string& itemType, const std::string& itemId, bool isEventFire);
  // Red bottles: stop at zero.
  void AddRedBottle(int value, const std::string& itemType, const std::string& itemId, bool isEventFire);
  int GetSkipAdTicketCount() const { return userData.ticketSkipAd; }
  void AddTicketSkipAd(int ticketCount, bool isEventFire);
  // Spends one ad ticket in place of a rewarded video; the caller grants the reward.
  void ViewAd(const std::string& Ad_Placement);
  void AddExp(int value, const std::string& changeReason);

  // Lasting boosts.
  void AddBattleNum() { ++userData.battleCountNum; }
  // Sets (does not add) the timed speed-up.
  void AddSpeedUpTime() { userData.lastSpeedUpTime = SpeedUpSeconds; }
  void BuySpeedUpForever() { userData.hasBuyedSpeedUpForever = true; }
  // StarterPack or EpicPack; any other offer is logged and changes nothing.
  void BuyPacks(EnumShop enumShop);

  // Start-up calls after every module has loaded, in this order.
  // Appends this start-up's Unix time and counts a login day when the calendar date changed.
  void UpdateUserActualVisitTimeStamp();
  void InitWorkshop();
  void InitUnitUpgrade();
  // Adds the cards of the card table that the record does not know yet (run at load).
  void CheckIsHaveNewCardSkill();

  // ==== Progress operations (DataPlayerProgress.cpp, DataPlayerCards.cpp, DataPlayerLogin.cpp) ====
  // They read and change the record only: none saves, none fires an event. A key the record or
  // the content tables lack is logged and skipped (or gives null); nothing is inserted for it.

  // Effect layers for battle, rebuilt on every call.
  using WorkshopEffects = Platform::OrderedMap<EnumWorkshop, EffectEntry>;
  using CardSkillEffects = Platform::OrderedMap<EnumCard, EffectEntry>;
  using ResearchEffects = Platform::OrderedMap<EnumResearch, EffectEntry>;
  // Every workshop upgrade of the record at its level, in record order.
  WorkshopEffects GetAllWorkshopEffect() const;
  // An entry for each effect type a workshop upgrade carries; (0, Add) when the record lacks it.
  EffectLayer GetEffectsFromWorkshop() const;
  // Every equipped card at its level, in slot order.
  CardSkillEffects GetAllCardSkillEffect() const;
  // An entry for each effect type a card carries; (0, Add) when that card is not equipped.
  EffectLayer GetEffectsFromCard() const;
  // Base + GrowthRate x (level - 1) of the Research row; 0 at level 0. MaxLevel is not checked.
  float GetUnitAttrBounds(int researchId, int level, const DataLevel* dataLevel) const;
  // Unit id -> its unlocked research upgrades with their values; units without one are absent.
  Platform::OrderedMap<int, ResearchEffects> GetUnitUpgradeAttrBounds() const;
  // Unit id -> research layer, for the units with an unlocked research upgrade.
  Platform::OrderedMap<int, EffectLayer> GetEffectsFromResearch() const;
  // (1 + the level's multiple, Multi) for each running bless.
  EffectLayer GetEffectsFromBless() const;

  // Workshop and research progress (InitWorkshop and InitUnitUpgrade are the start-up calls above).
  void UpgradeWorkshop(int workshopId);
  void UnlockWorkshopGroup(int workshopGroupId);

  // Card collection. UnlockCardSkill gives one copy and tells whether it was the first.
  bool UnlockCardSkill(int cardSkillId);
  int UnlockCardSkillNum() const;
  bool IsHaveCanUpgradeCardSkill() const;

  // Equip slots.
  void EquipCardSkill(EnumCard cardSkill);
  void RemoveCardSkill(EnumCard cardSkill);
  bool CheckCardSkillEquipped(EnumCard cardSkill) const;
  void UnlockSkillSlot(int slotIdx);
  // The card in an equipped slot, else null.
  const CardData* GetSkillDataInSlot(int slotIdx) const;
  int EquippedCardSkillNum() const;

  // Feature unlocks and the tutorial.
  bool CheckFunctionUnlocked(EnumFunction f) const;
  bool CheckGuideShouldBeShow(GuideStep guideStep) const;
  void AddGuideGroupFinish(int groupId);
  bool GuideGroupIsFinish(int groupId) const;
  // Keeps the highest step reached per unfinished group.
  void GuideLog(int groupId, int guideId);
  int GetGuideLogId(int groupId) const;

  // Seven-day login.
  void InitSevenDaysLogin();
  void UnlockNextSevenDaysLoginReward();
  bool CheckAllLoginRewardClaimed() const;
  bool IsCanClaimedLoginReward(SevenDayRewardType rewardTye) const;

  // Blesses.
  PlayerBlessData* GetPlayerBlessData(EnumBlessType blessType);
  bool CanGetBless() const;

  // Red points. CanClaimPassReward stamps the UTC day of its once-a-day reminder.
  bool IsShowShopRedPoint() const;
  bool CanClaimOnlineReward() const;
  bool CanClaimPassReward();
  bool CanClaimShareReward() const;
  bool CheckRedPoint(RedPointTypeEnum redPoint);
  // ==== End of progress operations ====

 protected:
  void OnInit() override;
  void OnLoad() override;

 private:
  // Fires on the event component with this module as sender.
  void FireEvent(Platform::Framework::GameEventArgs* e);
  // The analytics logger, or null (logged) when there is none.
  static GameAnalyticsManager* Analytics();
  // The store for the current path; null when there is no path.
  PlayerSaveStore* Store();

  std::string m_SaveFilePath;
  std::unique_ptr<PlayerSaveStore> m_SaveStore;
  bool m_WarnedNoSavePath = false;
};

}  // namespace Corvel::Data
