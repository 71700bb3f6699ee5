// LevelControl: the battle controller of the game scene. The level procedure takes one from the
// reference pool on entry, hands it the scaled and real frame time every frame and turns the
// screens' requests into calls on it. It loads levels and builds the grid map (LevelControl
// Loading.cpp), spawns units and effects and answers targeting queries (LevelControlSpawning.cpp,
// LevelControlQueries.cpp), decides kills, wins, losses, progression and rewards
// (LevelControlResults.cpp) and runs its own frame with speed factors, pause, autosave and the
// one-second clocks (LevelControl.cpp).
//
// Units are held by serial id plus a show generation (UnitHandle); every hit resolves the handle
// again, so a unit hidden or reused meanwhile is never reached.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "battle/control/BattleState.h"
#include "battle/control/CurrentLevelInitData.h"
#include "battle/control/LevelBattlingData.h"
#include "battle/control/LevelInitData.h"
#include "battle/control/UnitBody.h"
#include "battle/control/UnitSideIndex.h"
#include "battle/entitydata/EnemyType.h"
#include "battle/units/UnitHandle.h"
#include "data/modules/EnumCard.h"
#include "data/modules/EnumEffectType.h"
#include "platform/core/DateTime.h"
#include "platform/core/OrderedMap.h"
#include "platform/engine/Math.h"
#include "platform/framework/GameEventArgs.h"
#include "platform/framework/IReference.h"
#include "platform/framework/LogicType.h"
#include "shell/events/AttrUpgradeType.h"
#include "shell/util/BIorF.h"

namespace Corvel::Platform {
class GameObject;
class Transform;
}

namespace Corvel::Data {
class DataLevel;
class DataPlayer;
class DataUnit;
class DataCard;
class DataMission;
class DataOnlineReward;
class LevelData;
class LevelEpisodeData;
struct GridCell;
}  // namespace Corvel::Data

namespace Corvel {

class LevelManager;
class CameraControl;
class EntityLoader;
class EntityUnitLogicBase;
class EntityBallisticObject;
class EntityData;
class EntityDataBallisticObject;
class BattlingUnit;

// One level end as the controller decides it: a won level (or boss) or a defeat.
struct LevelEndReport {
  Data::LevelType levelType = Data::LevelType::MainLine;
  int episodeOrTier = 0;
  int level = 0;
  bool isWin = false;
};

class LevelControl : public Platform::Framework::IReference {
 public:
  static constexpr float gridEdge = 0.6f;
  static constexpr int baseUnitId = 1;
  static constexpr const char* CurrentDayKey = "currentDayKey";

  LevelControl();

  // ---- core: life cycle, frame, pause, speed-up, battle state, autosave (LevelControl.cpp) ----
  static LevelControl* Create(LevelManager* levelPathManager, CameraControl* cameraControl);
  void OnEnter();
  void Update(float elapseSeconds, float realElapseSeconds);
  void Pause();
  void Resume(float speedUpRate);
  void SpeedUp(float speed);
  void ChangeBattleState(BattleState targetState);
  void Quick();
  void Clear() override;

  // ---- level loading, grid map and placement (LevelControlLoading.cpp) ----
  void SetLevelInfo(Data::LevelType levelType, int episode, int currentEpisodeLevel, int currentBossMainLineLevel);
  void SetBossLevelInfo(int bossMainLineLevel, Data::LevelType levelType, int tier, int levelNum);
  void SetLevelBattleData();
  void InitBattleMap();
  void InitBossEventMainLineBattleMap();
  void InitDungeonEventBattleMap();
  float GetDungeonLevelUnitPositionY() const;

  // ---- spawning, effects and queries (LevelControlSpawning.cpp, LevelControlQueries.cpp) ----
  void CreateOurUnit(int unitId, bool isResurrection);
  void CreateEnemyUnit(int unitId, Platform::Vector2 startPos, EnemyType enemyType);
  void UpdateBattlingEffect(int unitId, AttrUpgradeType attr, float value);
  void HideEntity(int entityId);
  EntityUnitLogicBase* FindNearestEntity(const EntityUnitLogicBase* sourceEntity, bool IsEnemy) const;
  EntityUnitLogicBase* FindLowestHealthEntity(const EntityUnitLogicBase* sourceEntity, bool IsEnemy) const;
  std::vector<EntityUnitLogicBase*> FindRangeEntity(Platform::Vector2 centerPos, float explodeSize, bool IsEnemy) const;
  std::vector<EntityUnitLogicBase*> FindTenEntity(int count) const;
  Platform::Transform* GetDefaultTargetPoint() const;
  // (direction, gap): the unit direction from source to target and the gap between their bodies.
  static std::pair<Platform::Vector2, float> CalculateVector2BetweenEntities(const EntityUnitLogicBase* source,
                                                                            const EntityUnitLogicBase* target);
  static std::pair<Platform::Vector2, float> CalculateVector2BetweenEntities(const EntityBallisticObject* source,
                                                                            const EntityUnitLogicBase* target);
  static float Collision(float ox, float oy, float w, float h, float r);
  // Inside the battle camera's view (edges included). Asked by every projectile every frame, so
  // it uses the scene's camera, never a search for the main one.
  bool IsPosInCamera(Platform::Vector2 pos) const;
  void ExplodeOnHit(bool fromEnemy, const EntityUnitLogicBase* centerEntity, float explodeSize, const BIorF& damage);
  // The same around a body taken earlier (a target the strike may just have killed).
  void ExplodeOnHit(bool fromEnemy, const UnitBody& center, float explodeSize, const BIorF& damage);
  void ExplodeOnHit(bool sourceIsEnemy, Platform::Vector2 centerPos, float explodeSize, const BIorF& damage);
  void HealAllTeam(bool isEnemy, const BIorF& healPower);
  void CreateBallisticEntity(int entityId, EntityDataBallisticObject* data);
  void CreateBoomEntity(int entityId, EntityData* data);
  void CreateBoss2SKillBoomEntity(EntityData* data);
  void CreateCriticalStrikeEntity(Platform::Vector2 criticalPosition);
  void CreateDeathUnitEntity(Platform::Vector2 deathPosition);
  void CreateKnockBackEntity(Platform::Vector2 pos, Platform::Vector3 rotation, int unitId);
  void CreateCoinDropEntity(Platform::Vector2 deathPosition, const BIorF& coinNum);
  void CreateBoss2SkillEntity(Platform::Vector2 startPos, const EntityUnitLogicBase* targetEntity, float tieDuration);

  // ---- kills, results, progression and rewards (LevelControlResults.cpp) ----
  void RemoveUnit(int entityGId, bool isEnemy, bool isBoss, bool isBegin);
  void UpdatePlayerLevelData(float rewardMulti);
  void LevelLoseSettlement();
  void PauseSettleLevel();
  // Sets the running total (the HUD sends totals), unlike AddBattleRedBottle, which adds.
  void AddBattleCoin(int num) { levelBattlingData.battleCoinGot = num; }
  void AddBattleRedBottle(int num) { levelBattlingData.battleRedBottleGot += num; }
  void LevelResultJudgement() {}

  // ---- card-skill triggers and cooldowns (LevelControlCardSkills.cpp) ----
  // Counts an attack of an own unit against the attack-count cooldowns that name its unit id.
  void AddAttackCount(int unitId);
  // Appends a cooldown of the card's trigger (cdType 1 attacks of targetUnitIds, 2 seconds) with
  // a first draw; false for other types, and (logged) for a card without a trigger.
  bool AddCardCooldown(Data::EnumCard card, int cdType, std::pair<int, int> cdValue,
                       const std::vector<int>& targetUnitIds);

  // ---- the live unit registry (units call these from their show and hide) ----
  // A unit shown with valid data registers here; UnregisterUnit runs when it hides.
  void RegisterUnit(EntityUnitLogicBase* unit);
  void UnregisterUnit(EntityUnitLogicBase* unit);
  // The unit the handle names while that show is live; null otherwise.
  EntityUnitLogicBase* FindLiveUnit(const UnitHandle& handle) const;
  // Bumped whenever the level changes (load, switch, stop): area effects started before stop.
  int levelGeneration() const { return levelGeneration_; }
  // The nearest-unit search keeps each side's bodies from one physics step to the next; code that
  // moves units itself (placement, pulls) or changes a side says so here.
  void InvalidateUnitIndex() { ++placementEpoch_; }

  // ---- what the screens, the launcher and tests read ----
  BattleState battleState() const { return battleState_; }
  // The main form has announced its two panels and they still stand.
  bool HasBattleArea() const;
  bool pause() const { return pause_; }
  // The speed factor new units and effects take: (1.5 or 1) x (3 while the speed bonus lasts).
  float CurrentUnitRate() const;
  // Heard at each level end (launcher and tests); none by default.
  std::function<void(const LevelEndReport&)> levelEndListener;
  // Heard at every damage a unit takes (after defence, block and shields): tests and the launcher.
  std::function<void(const EntityUnitLogicBase& target, const BIorF& amount, bool isCritical)> damageListener;

  LevelInitData levelInitData;
  CurrentLevelInitData currentLevelInitData;
  LevelBattlingData levelBattlingData;

  LevelManager* levelManager = nullptr;
  CameraControl* cameraControl = nullptr;
  EntityLoader* entityLoader = nullptr;
  Data::DataLevel* dataLevel = nullptr;
  Data::DataPlayer* dataPlayer = nullptr;
  Data::DataUnit* dataUnit = nullptr;
  Data::DataCard* dataCard = nullptr;
  Platform::DateTime currentDay;
  Platform::OrderedMap<Data::EnumCard, std::function<void()>> cardTriggers;
  bool isSetLevelData = false;
  std::vector<int> bossIdList;
  Platform::Transform* topInfo = nullptr;
  Platform::Transform* bottomInfo = nullptr;
  bool isBeginDungeonLevel = false;
  float dungeonRespawnInterval = 0;
  float dungeonRespawnTimer = 0;
  std::int64_t startGameTime = 0;
  Data::DataOnlineReward* dataOnlineReward = nullptr;
  Data::DataMission* dataMission = nullptr;
  Platform::OrderedMap<int, int> onlineRewardInfo;
  Platform::OrderedMap<int, int> passExpDic;
  float userOnlineTime = 0;
  float secondLock = 0;

 private:
  // core
  void AutoSaveData(float realElapseSeconds);
  void UpdateSecond(float realElapseSeconds);
  void HandleSpeedUpLogic(float dt);
  void ResetLevel();
  void SubscribeEvents(bool subscribe);
  void OnBattleCoinChange(const void* sender, Platform::Framework::GameEventArgs& e);
  void OnBattleFormBlankPosition(const void* sender, Platform::Framework::GameEventArgs& e);
  void OnPassMissionValueChange(const void* sender, Platform::Framework::GameEventArgs& e);
  void OnWatchAdSucceed(const void* sender, Platform::Framework::GameEventArgs& e);
  void Fire(Platform::Framework::GameEventArgs* e);

  // loading
  void SetMainLineLevelInfo(int episode, int level);
  void SetSpecialLevelInfo(int level, int tier, int mainLineLevel);
  void LoadLevelByInitData();
  void SetLevelBattlingData();
  void LoadMainLineLevelData();
  void LoadDungeonLevelData();
  void LoadBossLevelData();
  std::vector<int> GetBossIdList() const;
  void SpawnBoss(Platform::Vector2 pos);
  void SpawnDungeonEnemy(const std::vector<Platform::Vector2>& points);
  // Builds a main-line map (main line and boss-event maps): camera, background, edge, enemies.
  void BuildMainLineMap(const Data::LevelData* levelData, const Data::LevelEpisodeData* episodeData,
                        const char* tableRow);
  Platform::Vector2 CalculateGridPos(int x, int y, int maxX) const;
  Platform::Vector2 CalculateGridPos2(int x, int y, int maxX, int maxY) const;
  std::pair<float, float> GetBattleFormBlankPosition() const;
  // The edge rectangle matches the camera's new view between the two panels.
  void FitCameraAndEdges();
  void ResetOurUnitPosition();
  void ResetDungeonLevelOutUnitPosition();

  // spawning
  // Shows a unit record with the logic class its entity id names; false (logged, record
  // released) when the table or the registry has no class for it.
  bool ShowUnit(EntityData* data, int entityId, const char* tableName, int rowId);
  // Shows an effect entity by the logic class the table names; logged and skipped when missing.
  void ShowEffect(int entityId, const std::string& logicClassName, EntityData* data);
  const Platform::Framework::LogicType* FindLogicClass(const std::string& className) const;

  // results
  void UpdateMainLineLevelData(float rewardMulti);
  void UpdateDungeonLevelData();
  void UpdateBossLevelData();
  void BossEventBattleResultJudgement();
  void MainLineBattleResultJudgement();
  void SwitchBossEventMainLineLevel();
  void SwitchBossEventBossLevel();
  void MainLineLevelLoseSettlement();
  void DungeonLevelLoseSettlement();
  // The run-end and defeat settlements read the coins on the next frame step (RunPendingSettlement).
  void OpenSettlementForm(bool isWin, float rewardMulti);
  void RunPendingSettlement();
  void OpenDungeonLevelSettlementForm(bool isWin, int battleCrownCount, int redBottleCount, int gemCount);
  void CheckIfFreeUpgradeUnit();
  float GetFoodPassLevelReward() const;
  float GetCoinPassLevelReward() const;
  float GetMainLineCoinAwardNum() const;
  float GetDungeonGemAwardNum(int level) const;
  float GetDungeonRedBottleAwardNum(int level) const;
  float GetBossGemAwardNum(int level) const;
  float GetBossRedBottleAwardNum(int level) const;
  void UpdateBattlingFormLevelInfo(bool isWin, Data::LevelType type, int episode, int level, int bossMainLineLevel);
  void ReportLevelEnd(bool isWin);

  // card skills
  void InitCardTriggers();
  void BuildCardCooldowns();
  int CardValue1(Data::EnumCard card) const;
  // Unit 1's attack with its five layers, as CreateOurUnit would build it.
  float BaseUnitAttack() const;
  Platform::Vector2 OurBasePosition() const;
  void StunChance();
  void Resurrection();
  void DeathRay();
  void SuperUnit();
  void Inferno();
  void HeroMode();

  // clocks: day change and daily resets, online rewards, pass missions (LevelControlClocks.cpp)
  void CheckAndFireDayChangeEvent();
  void CheckAndFireMinuteChangeEvent();
  void RecoverUserDailyItem();
  void RecoverUserOnlineReward();
  void RecoverOpenShareTime();
  void InitUserExpDic();
  void InitPassMission();
  void ClaimPassExpReward(int taskId);
  void CheckLevelUpAndReward();

  struct PendingSettlement {
    bool isWin = false;
    Data::LevelType levelType = Data::LevelType::MainLine;
    int episode = 0;
    int level = 0;
    float rewardMulti = 1;
    // A defeat without coins goes to Stop instead of the form.
    bool isDefeat = false;
  };

  // A side's bodies for the nearest-unit search, rebuilt after a physics step or a placement.
  struct SideSnapshot {
    UnitSideIndex index;
    std::vector<EntityUnitLogicBase*> units;  // by candidate
    int physicsStep = -1;
    int placementEpoch = -1;
  };
  const SideSnapshot& SideOf(bool enemySide) const;

  struct PanelRef {
    Platform::GameObject* object = nullptr;
    int instanceId = 0;
  };

  BattleState battleState_ = BattleState::Stop;
  std::optional<PendingSettlement> pendingSettlement_;
  PanelRef topPanel_;
  PanelRef bottomPanel_;
  int placementEpoch_ = 0;
  mutable SideSnapshot ownSnapshot_;
  mutable SideSnapshot enemySnapshot_;
  bool pause_ = false;
  bool subscribed_ = false;
  int levelGeneration_ = 0;
  std::unordered_map<int, EntityUnitLogicBase*> liveUnits_;  // serial -> unit, lookup only
};

}  // namespace Corvel
