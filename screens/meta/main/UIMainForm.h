// UIMainForm: the frame that stays up for the whole level procedure. Its top bar holds the page
// title and four counters (coins / potions / battle food, gems / battle coins / battle potions,
// ad tickets, dungeon keys) with the animated counts of item flies; its bottom bar holds the
// five page toggles with their locks and red points. Switching a toggle on opens its page and
// announces it; during a battle the bottom bar hides and the counters follow the battle, and on
// Stop the form goes back to the page the battle was started from.
#pragma once
#include <array>
#include <string>

#include "data/modules/EffectLayer.h"
#include "data/modules/EnumFunction.h"
#include "platform/framework/GameEventArgs.h"
#include "screens/meta/main/MainFormPageToggle.h"
#include "shell/events/MainFormToggleType.h"
#include "shell/forms/ItemType.h"
#include "shell/forms/UGuiFormEx.h"
#include "shell/util/BIorF.h"

namespace Corvel::Platform {
class Image;
class Text;
}  // namespace Corvel::Platform

namespace Corvel::Data {
class DataFunction;
class DataPlayer;
}  // namespace Corvel::Data

namespace Corvel {

class UIBehavior;
class UIMainParam;
class BattleCoinChangeEventArgs;
class BattleFoodChangeEventArgs;
class BattlePrepareFormToggleChangeEventArgs;
class BattleRedBottleChangeEventArgs;
class BattleStateChangedEventArgs;
class DungeonBattleLevelTitleChangeEventArgs;
class ItemUIChangeEventArgs;
class ItemUIChangeEventArgs2;
class MainFormAwardIconChangeEventArgs;
class MainFormTitleChangeEventArgs;
class MainLineBattleLevelTitleChangeEventArgs;
class PlayerCoinChangeEventArgs;
class PlayerDiamondChangeEventArgs;
class PlayerDungeonKeyChangeEventArgs;
class PlayerGemsShortageEventArgs;
class PlayerRedBottleChangeEventArgs;
class PlayerTicketSkipAdChangeEventArgs;
class RefreshMainFormRedPointEventArgs;
class ResetMainFormEventArgs;

class UIMainForm : public UGuiFormEx {
 public:
  static constexpr int MainLineMaxLevel = 30;
  static constexpr float LockTipsMoveSeconds = 1.5f;
  // Word ids of this form.
  static constexpr int BattleTitleWord = 405;
  static constexpr int LevelTitleWord = 409;
  static constexpr int EventTierWord = 2;
  static constexpr int DungeonLockTipsWord = 361;
  static constexpr int CardSkillLockTipsWord = 362;

  void OnInit(const Platform::UserData& userData) override;
  void OnOpen(const Platform::UserData& userData) override;
  void OnClose(bool isShutdown, const Platform::UserData& userData) override;

  // The settings form calls it after a language change.
  void SetLanguage();

  // Debug grants; nothing in the game calls them and the shipped layout has no buttons for them.
  void OnAddFoodBtnClick();
  void OnAddGemBtnClick();
  void OnAddDungeonKeyClick();
  void OnAddAdTicketClick();

  // What tests and the screens around the form read.
  MainFormPageToggle& PageToggle(MainFormToggleType type);
  int currentBattleState() const { return currentBattleState_; }
  bool IsLockTipsShown() const;
  UIMainParam* uiMainParam = nullptr;
  Data::EffectLayer workshopEffect;

 private:
  using GameEventArgs = Platform::Framework::GameEventArgs;

  // Subscribes a handler taking its own event class; other classes are ignored.
  template <typename TArgs, void (UIMainForm::*Handler)(TArgs&)>
  void Typed(const void* sender, GameEventArgs& e);
  template <typename TArgs, void (UIMainForm::*Handler)(TArgs&)>
  void SubscribeTyped();
  void SubscribeEvents();
  void AttachToggleHandlers();
  void DetachHandlers();

  // Toggle handlers (Algorithms step 3).
  void OnToggleChanged(MainFormToggleType type, bool isOn);
  void OnDungeonToggle(bool isOn);
  void OnUpgradeToggle(bool isOn);
  void OnBattleToggle(bool isOn);
  void OnCardSkillToggle(bool isOn);
  void OnShopToggle(bool isOn);
  void AnnouncePage(MainFormToggleType type);

  // Locks, red points and the lock banner (step 4).
  void RefreshUI();
  void OnFunctionLock(int value, int wordId);
  int FunctionValue(Data::EnumFunction function) const;
  void TryPopupSevenDays(bool isGameStartAutoPopup);

  // Counters (steps 6 and 7).
  void UpdateCurrencyText();
  void ShowCoins();
  void ShowPotions();
  void ShowGems();
  void SetSlotIcon(Platform::Image* icon, const std::string& spriteName);

  // Event handlers (Interfaces).
  void OnBattleStateChanged(BattleStateChangedEventArgs& e);
  void OnPlayerCoinChange(PlayerCoinChangeEventArgs& e);
  void OnPlayerDiamondChange(PlayerDiamondChangeEventArgs& e);
  void OnPlayerAdTicketChange(PlayerTicketSkipAdChangeEventArgs& e);
  void OnPlayerDungeonKeyChange(PlayerDungeonKeyChangeEventArgs& e);
  void OnPlayerRedBottleChange(PlayerRedBottleChangeEventArgs& e);
  void OnBattleFoodChange(BattleFoodChangeEventArgs& e);
  void OnBattleCoinChange(BattleCoinChangeEventArgs& e);
  void OnBattleRedBottleChange(BattleRedBottleChangeEventArgs& e);
  void OnFormTitleChange(MainFormTitleChangeEventArgs& e);
  void OnAwardIconChange(MainFormAwardIconChangeEventArgs& e);
  void OnMainLineBattleLevelTitleChange(MainLineBattleLevelTitleChangeEventArgs& e);
  void OnDungeonBattleLevelTitleChange(DungeonBattleLevelTitleChangeEventArgs& e);
  void OnShopItemUIChange(ItemUIChangeEventArgs& e);
  void OnCoinItemUIChange(ItemUIChangeEventArgs2& e);
  void OnBattlePrepareFormToggleChange(BattlePrepareFormToggleChangeEventArgs& e);
  void OnResetMainForm(ResetMainFormEventArgs& e);
  void OnPlayerGemsShortage(PlayerGemsShortageEventArgs& e);
  void OnRefreshMainFormRedPoint(RefreshMainFormRedPointEventArgs& e);

  void OnStop();
  void OnBattling();

  UIBehavior* uiBehavior = nullptr;
  Data::DataPlayer* dataPlayer = nullptr;
  Data::DataFunction* dataFunction = nullptr;
  int currentBattleState_ = 0;

  Platform::GameObject* bottomToggles = nullptr;
  // In MainFormToggleType order: Dungeon, Upgrade, Battle, cardSkill, Shop.
  std::array<MainFormPageToggle, 5> toggles;
  Platform::Text* singleTitle = nullptr;
  Platform::GameObject* doubleTitles = nullptr;
  Platform::Text* doubleTitleLevel = nullptr;
  Platform::Text* doubleTitleTier = nullptr;
  Platform::Image* coinIcon = nullptr;
  Platform::Text* foodNumText = nullptr;
  Platform::Image* gemIcon = nullptr;
  Platform::Text* gemNumText = nullptr;
  Platform::Image* adTicketIcon = nullptr;
  Platform::Text* adTicketNumText = nullptr;
  Platform::Image* keyIcon = nullptr;
  Platform::Text* keyNumText = nullptr;
  Platform::GameObject* coin = nullptr;
  Platform::GameObject* gem = nullptr;
  Platform::GameObject* coinAnim = nullptr;
  Platform::Text* coinAnimText = nullptr;
  Platform::GameObject* redBottleAnim = nullptr;
  Platform::Text* redBottleAnimText = nullptr;
  Platform::GameObject* gemAnim = nullptr;
  Platform::Text* gemAnimText = nullptr;
  Platform::GameObject* fullTipsBg = nullptr;
  Platform::Text* fullTipsText = nullptr;
  Platform::Transform* startPoint = nullptr;
  Platform::Transform* endPoint = nullptr;
  Platform::Transform* topInfo = nullptr;
  Platform::Transform* bottomInfo = nullptr;
};

}  // namespace Corvel
