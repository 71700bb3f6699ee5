// UIBattleUnitUpgradeInfoCell: the upgrade panel of one unit kind during a battle: send one more
// unit, or raise the kind's power, health or attack speed for the rest of the run, each paid in
// battle food (a negative food drop the HUD books) or with the free upgrade the battle controller
// sometimes grants. Prices and values follow InBattleUpgradeRules. Buttons repeat while held.
// The cell listens to the HUD's food, unit count and cap events while it is enabled.
#pragma once
#include <array>

#include "data/modules/EffectLayer.h"
#include "platform/core/OrderedMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/framework/GameEventArgs.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/GameObjectRef.h"
#include "screens/battle/InBattleUpgradeRules.h"
#include "shell/util/BIorF.h"

namespace Corvel::Platform {
class Button;
class Image;
class Text;
}  // namespace Corvel::Platform

namespace Corvel::Data {
class UnitData;
}

namespace Corvel {

class UIBattleUnitUpgradeInfoCell : public Platform::Component {
 public:
  static constexpr float HoldRepeatSeconds = 0.1f;

  // Sets the cell up for a kind at the start of its run: every count back to 0.
  void UpdateUnitInfo(const Data::UnitData* unitData, int unlockUnitNum);
  float GetUpgradeValue(AttrUpgradeType kind) const;
  BIorF GetUpgradeCost(AttrUpgradeType kind) const;
  // The click (and hold repeat) of one upgrade button.
  void Upgrade(AttrUpgradeType kind);

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  // Widgets of one upgrade button.
  struct UpgradeButton {
    Platform::ComponentRef<Platform::Button> button;
    Platform::ComponentRef<Platform::Text> value;
    Platform::ComponentRef<Platform::Text> price;
    Platform::GameObjectRef freeLabel;   // "FreeUpgrade"
    Platform::GameObjectRef priceLabel;  // "UpgradePrice"
  };
  const UpgradeButton& ButtonOf(AttrUpgradeType kind) const { return buttons_[Index(kind)]; }
  Platform::Button* spawnButton() const { return spawnButton_.Get(); }
  int UpgradeTime(AttrUpgradeType kind) const { return bought_[Index(kind)]; }
  int FreeUpgradeTime(AttrUpgradeType kind) const { return free_[Index(kind)]; }

  const Data::UnitData* unitData = nullptr;
  int currentUnitId = 0;
  int curUnitUnlockNum = 1;
  int unitNum = 1;
  float powerNumAddition = 1.22f;
  float healthNumAddition = 1.18f;
  float atkSpeedNumAddition = 1.05f;
  float currentPowerValue = 0;
  float currentHealthValue = 0;
  float currentAtkSpeedValue = 0;
  int ourUnitNum = 0;
  int ourUnitMaxNum = 20;
  BIorF currentFoodNum{0};
  bool isFreeUpgrade = false;
  Data::EffectLayer cardEffect, workshopEffect, blessEffect;
  Platform::OrderedMap<int, Data::EffectLayer> unitUpgradeEffect;
  static constexpr Platform::Color insufficientFundsColor = Platform::Color::FromBytes(255, 67, 67, 255);
  static constexpr Platform::Color sufficientFundsColor = Platform::Color(1, 1, 1, 1);

 private:
  static int Index(AttrUpgradeType kind) { return static_cast<int>(kind); }
  void CheckAffordable(AttrUpgradeType kind);
  void CheckAllAffordable();
  void WritePrice(AttrUpgradeType kind);
  void WritePrices();
  void WriteValues();
  void ShowFreeLabels(bool free);
  const Data::EffectLayer* ResearchLayer() const;
  float BasePower() const;
  float BaseHealth() const;
  float BaseAttackSpeed() const;
  void SubscribeEvents(bool subscribe);
  void OnFreeUpgrade(const void* sender, Platform::Framework::GameEventArgs& e);
  void OnOurUnitNum(const void* sender, Platform::Framework::GameEventArgs& e);
  void OnOurUnitMaxNum(const void* sender, Platform::Framework::GameEventArgs& e);
  void OnFoodChange(const void* sender, Platform::Framework::GameEventArgs& e);
  void OnRefreshUnitPowerLevel(const void* sender, Platform::Framework::GameEventArgs& e);

  std::array<UpgradeButton, 4> buttons_;
  std::array<int, 4> bought_{};
  std::array<int, 4> free_{};
  std::vector<Platform::ComponentRef<Platform::Button>> buttonsCache;
  Platform::ComponentRef<Platform::Button> spawnButton_;
  Platform::ComponentRef<Platform::Image> unitIcon_, spawnPriceIcon_, spawnPriceBackground_;
  Platform::ComponentRef<Platform::Text> unitName_;
  bool subscribed_ = false;
};

}  // namespace Corvel
