// UIBattlingForm: the heads-up form of a running battle (main line, dungeon or boss event),
// opened once per run and moved from level to level by the battle controller through
// UpdateLevelInfo. It adds up the run's coins, food and red bottles from the battle's drops and
// announces the totals; counts own units against the cap; hosts one upgrade cell per unlocked
// unit kind and sells the next kind for food through the lucky-unit turntable; offers the
// treasure chest (main line), counts down to the boss fight (boss event), sells the timed
// speed-up for a video or an ad ticket, slides in a gem pop-up when gems are won, and shows the
// dungeon kills or the boss countdown in its target line. It closes when the battle stops or
// settles; every per-run value is reset when it opens again.
#pragma once
#include <optional>
#include <vector>

#include "battle/control/IBattlingLevelInfo.h"
#include "data/modules/EffectLayer.h"
#include "data/modules/LevelType.h"
#include "platform/core/Json.h"
#include "platform/core/OrderedMap.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/GameObjectRef.h"
#include "shell/forms/UGuiFormEx.h"
#include "shell/util/BIorF.h"

namespace Corvel::Platform {
class Button;
class Image;
class InputField;
class ObjectTemplate;
class Text;
class Transform;
}  // namespace Corvel::Platform

namespace Corvel::Data {
class UnitData;
}

namespace Corvel {

class ISceneSkeletonAnimation;
class UIBattleUnitUpgradeInfoCell;
class UIBehavior;

class UIBattlingForm : public UGuiFormEx, public IBattlingLevelInfo {
 public:
  // The unit kinds still locked in this run, by unit id, in the order they are offered.
  using LockedUnits = Platform::OrderedMap<int, const Data::UnitData*>;

  static constexpr float TreasureChestCdTime = 45;
  static constexpr float TreasureChestWaitTime = 15;
  static constexpr float BossLevelComingTimeMax = 30;
  static constexpr float SpeedUpMultiplier = 1.5f;
  static constexpr float GemFlyAnimDistance = 254;
  static constexpr int FirstUnitId = 1;

  void Deserialize(const nlohmann::ordered_json& fields) override;
  void OnTemplateLinked(const nlohmann::ordered_json& fields) override;
  void OnInit(const Platform::UserData& userData) override;
  void OnOpen(const Platform::UserData& userData) override;
  void OnClose(bool isShutdown, const Platform::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void UpdateLevelInfo(UIBattlingParam* param) override;

  // Button actions (the listeners call these).
  void OnPauseClick();
  void OnUnlockNewUnitClick();
  void OnTreasureChestClick();
  void OnSpeedUpClick();

  // The food asked for the next unit kind.
  float UnlockPrice() const;
  // The text of the speed-up countdown for that many seconds: "{minutes}m:{seconds}s".
  static std::string SpeedUpCountdownText(float seconds);
  // The multiplier the forever display shows, or none when it is hidden.
  static std::optional<std::string> SpeedUpDisplayText(bool cardBonus, float timedSecondsLeft, bool forever);

  bool isWin = false;
  Data::LevelType currentLevelType = Data::LevelType::MainLine;
  int currentEpisode = 0;
  int currentLevel = 0;
  int bossEventMainLineLevel = 0;
  BIorF battleCoinGot{0};
  BIorF battleFoodGot{0};
  int battleRedBottleGot = 0;
  float currentUnitNum = 0;
  float unitMaxNum = 0;
  int unlockUnitNum = 1;
  LockedUnits lockUnitDataDic;
  std::vector<Platform::GameObjectRef> unlockUnitList;
  float treasureChestCDTime = TreasureChestCdTime;
  float treasureChestWaitTime = TreasureChestWaitTime;
  float bossLevelComingTime = BossLevelComingTimeMax;
  bool hasTriggered10SecondWarning = false;
  std::optional<int> soundSerialId;
  int allDungeonLevelEnemyNum = 0;
  int dungeonLevelEnemyKilledNum = 0;
  bool isInAcceleratorSpeedUp = false;
  bool isShowGuide = false;
  Data::EffectLayer workshopEffect, cardEffect;
  float gemFlyAnimDistance = GemFlyAnimDistance;

  // Widgets, for tests and the acceptance runs.
  Platform::Button* unlockNewUnitButton() const { return unlockButton_.Get(); }
  Platform::Button* treasureChestButton() const { return chestButton_.Get(); }
  Platform::Button* speedUpButton() const { return speedUpButton_.Get(); }
  Platform::Text* armyNumText() const { return armyNumText_.Get(); }
  Platform::Text* targetInfoText() const { return targetInfoText_.Get(); }
  Platform::Text* unlockPriceText() const { return unlockPriceText_.Get(); }
  Platform::Text* speedUpText() const { return speedUpText_.Get(); }
  Platform::Text* countdownText() const { return countdownText_.Get(); }
  Platform::Text* gemNumText() const { return gemNumText_.Get(); }
  Platform::Image* chestFill() const { return chestFill_.Get(); }
  Platform::GameObject* gemPopUp() const { return gemPopUp_.Get(); }
  Platform::GameObject* speedUpTimeDisplay() const { return speedUpTimeDisplay_.Get(); }
  Platform::GameObject* speedUpForeverDisplay() const { return speedUpForeverDisplay_.Get(); }
  UIBattleUnitUpgradeInfoCell* firstCell() const;
  // Every upgrade cell of the run, the first one included, in container order.
  std::vector<UIBattleUnitUpgradeInfoCell*> Cells() const;

 private:
  void BindWidgets();
  void AddListeners();
  void RemoveListeners();
  void SubscribeEvents();
  void SetLanguage();
  void RefreshArmyNum();
  void RefreshUnlockButton();
  void RefreshTargetInfoAtOpening();
  void RefreshSpeedUpDisplay();
  void RefreshAdIcons();
  void CheckGuide();
  void RebuildUpgradeLayout();
  void UnlockUnit(int unitId);
  void UpdateTreasureChest(float elapseSeconds);
  void UpdateBossCountdown(float elapseSeconds);
  void FireFood();
  void OnSpeedUpResult(bool earned);
  void AdoptFieldUnitCount();

  void OnBattleStateChanged(const void* sender, Platform::Framework::GameEventArgs& e);
  void OnChooseUnitCell(const void* sender, Platform::Framework::GameEventArgs& e);
  void OnRefreshSpeedUpButtonState(const void* sender, Platform::Framework::GameEventArgs& e);
  void OnCoinDrop(const void* sender, Platform::Framework::GameEventArgs& e);
  void OnFoodDrop(const void* sender, Platform::Framework::GameEventArgs& e);
  void OnRedBottleDrop(const void* sender, Platform::Framework::GameEventArgs& e);
  void OnChangeOurUnitNum(const void* sender, Platform::Framework::GameEventArgs& e);
  void OnBossLevelState(const void* sender, Platform::Framework::GameEventArgs& e);
  void OnDungeonLevelEnemyDie(const void* sender, Platform::Framework::GameEventArgs& e);
  void OnSpeedUpBonusNumChange(const void* sender, Platform::Framework::GameEventArgs& e);
  void OnPlayBattleGemAnim(const void* sender, Platform::Framework::GameEventArgs& e);

  UIBehavior* _uiBehavior = nullptr;
  std::shared_ptr<Platform::ObjectTemplate> unitUpgradeCellTemplate_;
  Platform::ComponentRef<Platform::InputField> debugOurUnitInput_, debugEnemyInput_;
  Platform::ComponentRef<Platform::Button> pauseButton_, unlockButton_, chestButton_, speedUpButton_;
  Platform::ComponentRef<UIBattleUnitUpgradeInfoCell> firstCell_;
  Platform::GameObjectRef spawnGuideTarget_, speedUpTimeDisplay_, speedUpForeverDisplay_, speedUpButtonObject_,
      gemPopUp_, upgradeContainer_;
  Platform::ComponentRef<Platform::Text> targetInfoText_, countdownText_, armyNumText_, unlockPriceText_, speedUpText_,
      gemNumText_;
  Platform::ComponentRef<Platform::Image> adIcon_, adTicketIcon_, chestFill_;
  ISceneSkeletonAnimation* chestAnimation_ = nullptr;
  Platform::GameObjectRef chestAnimationObject_;
  // Listener ids, so closing removes exactly what opening added.
  std::vector<std::pair<Platform::ComponentRef<Platform::Button>, int>> buttonListeners_;
  std::vector<std::pair<Platform::ComponentRef<Platform::InputField>, int>> inputListeners_;
  bool choosingUnit_ = false;
  // The first opening of the form waits a frame for its template, so the first unit's count
  // event can pass before the form listens; its first frame then counts the field once.
  bool firstOpening_ = false;
  bool countFieldOnNextUpdate_ = false;
  bool speedUpVideoPending_ = false;
  bool isOpen_ = false;
};

}  // namespace Corvel
