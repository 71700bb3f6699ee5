/*
 * Runs one unit kind's four upgrade buttons: it prices each step, checks it against the food, and
 * announces the purchase. Awake binds the widgets, Start attaches the click and hold actions, and
 * UpdateUnitInfo then loads a kind and clears its counters. A purchase enters through Upgrade,
 * which fires events instead of changing the food itself; the new amount comes back through
 * OnFoodChange and decides how the buttons look. The bought_ and free_ counters, indexed by
 * upgrade kind, drive both the prices and the values shown.
 */
#include "screens/battle/UIBattleUnitUpgradeInfoCell.h"

#include "data/modules/UnitData.h"
#include "data/player/DataPlayer.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/EventComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/battle/BattleScreenKit.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/entry/GameEntry.h"
#include "shell/events/BattleFoodChangeEventArgs.h"
#include "shell/events/BattleFormOurUnitMaxNumChangeEventArgs.h"
#include "shell/events/BattleFormOurUnitNumEventArgs.h"
#include "shell/events/BattleFormUnitFreeUpgradeEventArgs.h"
#include "shell/events/BattleUnitUpgradeEventArgs.h"
#include "shell/events/DailyTaskValueChangeEventArgs.h"
#include "shell/events/FoodDropEventArgs.h"
#include "shell/events/HideGuidePrintFingerEventArgs.h"
#include "shell/events/RefreshUnitPowerLevelCellEventArgs.h"
#include "shell/events/SendTroopEventArgs.h"
#include "shell/forms/UIBtnHold.h"
#include "shell/util/IntStringUtility.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIBattleUnitUpgradeInfoCell)

using Data::EnumEffectType;
using Platform::Framework::EventHandler;
using Platform::Framework::GameEventArgs;
using Rules = InBattleUpgradeRules;

namespace {

template <typename T>
T* FindUnder(const Platform::Transform& root, const std::string& path) {
  // A missing child gives null instead of failing. The refs filled from the result are tested
  // where they are used, so an incomplete layout loses a widget but the cell goes on working.
  Platform::Transform* child = root.Find(path);
  return child != nullptr ? child->gameObject().GetComponent<T>() : nullptr;
}

Platform::GameObject* ObjectUnder(const Platform::Transform& root, const std::string& path) {
  Platform::Transform* child = root.Find(path);
  return child != nullptr ? &child->gameObject() : nullptr;
}

// A layer's value for the product of the shown attributes: missing and 0 both count as 1.
float Factor(const Data::EffectLayer* layer, EnumEffectType type) {
  if (layer == nullptr) return 1;
  // A card value of 1.5 multiplies by 1.5. An entry of 0, used as it stands, would wipe out the
  // whole product in BasePower and its siblings, so it is turned into 1.
  const float value = Data::GetEffectEntry(*layer, type).value;
  return value == 0 ? 1 : value;
}

}  // namespace

// Fills buttons_ from the rule table, each slot at the index of its kind's enum value. The slot
// and counter arrays have four elements, so those values must stay within 0 to 3. Start works from
// buttonsCache, which is collected here, so this has to run first.
void UIBattleUnitUpgradeInfoCell::Awake() {
  const Platform::Transform& root = transform();
  unitIcon_ = FindUnder<Platform::Image>(root, "UnitInfo/UnitIcon");
  unitName_ = FindUnder<Platform::Text>(root, "UnitInfo/UnitName");
  for (const Rules::Kind& kind : Rules::Kinds()) {
    UpgradeButton& slot = buttons_[Index(kind.type)];
    slot.button = FindUnder<Platform::Button>(root, kind.buttonName);
    slot.value = FindUnder<Platform::Text>(root, kind.valuePath);
    slot.price = FindUnder<Platform::Text>(root, kind.pricePath);
    slot.freeLabel = ObjectUnder(root, std::string(kind.buttonName) + "/FreeUpgrade");
    slot.priceLabel = ObjectUnder(root, std::string(kind.buttonName) + "/UpgradePrice");
    if (!slot.button) Platform::Log::Error("Upgrade cell '{0}' has no button \"{1}\".", name(), kind.buttonName);
  }
  spawnPriceIcon_ = FindUnder<Platform::Image>(root, "UnitUpgradeInfo/UpgradePrice/Icon");
  spawnPriceBackground_ = FindUnder<Platform::Image>(root, "UnitUpgradeInfo/UpgradePrice/Background");
  for (Platform::Button* button : gameObject().GetComponentsInChildren<Platform::Button>(true))
    buttonsCache.emplace_back(button);
}

// Matches each cached button to a rule by its object name; a button whose name is in no rule is
// left alone. spawnButton_ is set only here, so until then OnOurUnitNum stores the count and
// returns without touching a button.
void UIBattleUnitUpgradeInfoCell::Start() {
  for (const auto& ref : buttonsCache) {
    Platform::Button* button = ref.Get();
    if (button == nullptr) continue;
    const Rules::Kind* kind = nullptr;
    for (const Rules::Kind& candidate : Rules::Kinds())
      if (button->gameObject().name() == candidate.buttonName) kind = &candidate;
    if (kind == nullptr) continue;
    const AttrUpgradeType type = kind->type;
    if (type == AttrUpgradeType::Unit) spawnButton_ = button;
    CheckAffordable(type);
    auto upgrade = [this, type] { Upgrade(type); };
    button->onClick().AddListener(upgrade);
    // Click and hold share one closure, so each repeat goes through the full checks in Upgrade.
    // Holding stops buying as soon as the food or the unit cap refuses, without any state of its
    // own.
    if (auto* hold = button->gameObject().GetComponent<UIBtnHold>()) hold->SetHoldBtn(upgrade, HoldRepeatSeconds);
  }
  WritePrices();
}

void UIBattleUnitUpgradeInfoCell::OnEnable() { SubscribeEvents(true); }

void UIBattleUnitUpgradeInfoCell::OnDisable() { SubscribeEvents(false); }

void UIBattleUnitUpgradeInfoCell::SubscribeEvents(bool subscribe) {
  // subscribed_ makes a repeated call in the same direction do nothing, so a handler is not
  // registered twice. With no event component the flag stays as it was, and a later call can still
  // subscribe.
  if (GameEntry::Event == nullptr || subscribed_ == subscribe) return;
  subscribed_ = subscribe;
  const std::pair<int, EventHandler> handlers[] = {
      {BattleFormUnitFreeUpgradeEventArgs::EventId(), EventHandler(this, &UIBattleUnitUpgradeInfoCell::OnFreeUpgrade)},
      {BattleFormOurUnitNumEventArgs::EventId(), EventHandler(this, &UIBattleUnitUpgradeInfoCell::OnOurUnitNum)},
      {BattleFormOurUnitMaxNumChangeEventArgs::EventId(),
       EventHandler(this, &UIBattleUnitUpgradeInfoCell::OnOurUnitMaxNum)},
      {BattleFoodChangeEventArgs::EventId(), EventHandler(this, &UIBattleUnitUpgradeInfoCell::OnFoodChange)},
      {RefreshUnitPowerLevelCellEventArgs::EventId(),
       EventHandler(this, &UIBattleUnitUpgradeInfoCell::OnRefreshUnitPowerLevel)},
  };
  // One table serves both directions, which keeps the two sets of handlers equal. When leaving,
  // Check comes first so that only a handler that is still registered is removed.
  for (const auto& [id, handler] : handlers) {
    if (subscribe)
      GameEntry::Event->Subscribe(id, handler);
    else if (GameEntry::Event->Check(id, handler))
      GameEntry::Event->Unsubscribe(id, handler);
  }
}

// Loads the kind and its effect layers before anything is written, because WriteValues and
// WritePrices read them. The layers are snapshots taken now: a bonus that changes later does not
// show until the next call. The data pointer is kept, not owned, and must outlive its use here.
// Null data gives id 0 and base values of 0, is logged, and leaves the old name and icon in place.
void UIBattleUnitUpgradeInfoCell::UpdateUnitInfo(const Data::UnitData* data, int unlockUnitNum) {
  unitData = data;
  currentUnitId = data != nullptr ? data->Id() : 0;
  curUnitUnlockNum = unlockUnitNum;
  if (Data::DataPlayer* player = BattleScreenKit::Player()) {
    cardEffect = player->GetEffectsFromCard();
    unitUpgradeEffect = player->GetEffectsFromResearch();
    workshopEffect = player->GetEffectsFromWorkshop();
    blessEffect = player->GetEffectsFromBless();
  }
  bought_.fill(0);
  free_.fill(0);
  // The count starts at 1 because the kind enters the battle with one unit; it is shown in the
  // spawn button's value text, which WriteValues does not write.
  unitNum = 1;
  BattleScreenKit::SetText(ButtonOf(AttrUpgradeType::Unit).value.Get(), IntStringUtility::IntToString(unitNum));
  WriteValues();
  if (data != nullptr) {
    BattleScreenKit::SetText(unitName_.Get(), data->Name());
    BattleScreenKit::SetSprite(unitIcon_.Get(), "UnitIcon", "ui_unit_" + std::to_string(currentUnitId));
  } else {
    Platform::Log::Error("Upgrade cell '{0}' was given no unit kind.", name());
  }
  CheckAllAffordable();
  WritePrices();
}

// The value depends on when the kind was unlocked and how often this upgrade was taken. bought_
// counts free upgrades too, so a free one raises the value just like a paid one. A kind without a
// rule gives 0.
float UIBattleUnitUpgradeInfoCell::GetUpgradeValue(AttrUpgradeType kind) const {
  if (Rules::Find(kind) == nullptr) return 0;
  return Rules::Value(kind, curUnitUnlockNum, bought_[Index(kind)]);
}

BIorF UIBattleUnitUpgradeInfoCell::GetUpgradeCost(AttrUpgradeType kind) const {
  if (Rules::Find(kind) == nullptr) return BIorF(0);
  // The price takes the free count beside the bought count, so the rule can tell paid steps from
  // granted ones.
  const float price = Rules::Price(kind, curUnitUnlockNum, bought_[Index(kind)], free_[Index(kind)]);
  // Past the float range there is no whole part to show; the button stays unaffordable.
  return std::isfinite(price) ? BIorF(price) : BIorF(Platform::BigInteger(0), price);
}

const Data::EffectLayer* UIBattleUnitUpgradeInfoCell::ResearchLayer() const {
  // Research is stored per unit id, unlike the other three layers. A kind without research gives
  // null, which Factor counts as 1.
  auto it = unitUpgradeEffect.find(currentUnitId);
  return it != unitUpgradeEffect.end() ? &it->second : nullptr;
}

float UIBattleUnitUpgradeInfoCell::BasePower() const {
  if (unitData == nullptr) return 0;
  const Data::EffectLayer* research = ResearchLayer();
  // The layers multiply, they do not add. With a base of 10, a card value of 1.5, research of 1.2
  // and nothing from workshop or bless, the result is 10 * 1.5 * 1 * 1 * 1.2 = 18.
  return unitData->BasePower() * Factor(&cardEffect, EnumEffectType::Attack) *
         Factor(&workshopEffect, EnumEffectType::Attack) * Factor(&blessEffect, EnumEffectType::Attack) *
         Factor(research, EnumEffectType::Attack);
}

float UIBattleUnitUpgradeInfoCell::BaseHealth() const {
  if (unitData == nullptr) return 0;
  const Data::EffectLayer* research = ResearchLayer();
  return unitData->BaseHealth() * Factor(&cardEffect, EnumEffectType::MaxHealth) *
         Factor(&workshopEffect, EnumEffectType::MaxHealth) * Factor(&blessEffect, EnumEffectType::MaxHealth) *
         Factor(research, EnumEffectType::MaxHealth);
}

float UIBattleUnitUpgradeInfoCell::BaseAttackSpeed() const {
  if (unitData == nullptr) return 0;
  const Data::EffectLayer* research = ResearchLayer();
  // Blesses do not touch attack speed.
  return unitData->BaseAttackSpeed() * Factor(&cardEffect, EnumEffectType::AttackSpeed) *
         Factor(&workshopEffect, EnumEffectType::AttackSpeed) * Factor(research, EnumEffectType::AttackSpeed);
}

// Shown value = base with all lasting bonuses, times the value of the upgrades bought in this run.
// A base power of 18 with an upgrade value of 2 shows 36. Call it after any change to bought_, the
// layers or unitData, since the three results are stored.
void UIBattleUnitUpgradeInfoCell::WriteValues() {
  currentPowerValue = BasePower() * GetUpgradeValue(AttrUpgradeType::Power);
  currentHealthValue = BaseHealth() * GetUpgradeValue(AttrUpgradeType::Health);
  currentAtkSpeedValue = BaseAttackSpeed() * GetUpgradeValue(AttrUpgradeType::AtkSpeed);
  const std::pair<AttrUpgradeType, float> shown[] = {{AttrUpgradeType::Power, currentPowerValue},
                                                     {AttrUpgradeType::Health, currentHealthValue},
                                                     {AttrUpgradeType::AtkSpeed, currentAtkSpeedValue}};
  for (const auto& [kind, value] : shown)
    BattleScreenKit::SetText(ButtonOf(kind).value.Get(), IntStringUtility::BIorFToString3(BIorF(value)));
}

void UIBattleUnitUpgradeInfoCell::WritePrice(AttrUpgradeType kind) {
  // The float part decides between number and "MAX", because GetUpgradeCost gives a price past the
  // float range a whole part of 0, which would otherwise read as free.
  const BIorF cost = GetUpgradeCost(kind);
  BattleScreenKit::SetText(ButtonOf(kind).price.Get(),
                           std::isfinite(cost.f) ? IntStringUtility::BigIntegerToString02(cost.bi) : "MAX");
}

void UIBattleUnitUpgradeInfoCell::WritePrices() {
  for (const Rules::Kind& kind : Rules::Kinds()) WritePrice(kind.type);
}

// Sets only the button's state and price color, not the price text; WritePrice does that. It needs
// the current food, cap and free flag, so each handler stores its new value before calling it.
void UIBattleUnitUpgradeInfoCell::CheckAffordable(AttrUpgradeType kind) {
  const UpgradeButton& slot = ButtonOf(kind);
  Platform::Button* button = slot.button.Get();
  if (button == nullptr) return;
  // At the cap the spawn button keeps the look the unit count gave it.
  if (kind == AttrUpgradeType::Unit && ourUnitNum >= ourUnitMaxNum) return;
  // A pending free upgrade comes first, so every kind below its limit can be pressed even with 0
  // food.
  const bool affordable = isFreeUpgrade || Rules::Affords(currentFoodNum.f, GetUpgradeCost(kind).f);
  button->SetInteractable(affordable);
  if (Platform::Text* price = slot.price.Get()) price->SetColor(affordable ? sufficientFundsColor : insufficientFundsColor);
}

void UIBattleUnitUpgradeInfoCell::CheckAllAffordable() {
  for (const Rules::Kind& kind : Rules::Kinds()) CheckAffordable(kind.type);
}

// A free upgrade may be spent on any one of the kinds, so all slots switch between the two labels
// together.
void UIBattleUnitUpgradeInfoCell::ShowFreeLabels(bool free) {
  for (const UpgradeButton& slot : buttons_) {
    BattleScreenKit::SetActive(slot.freeLabel.Get(), free);
    BattleScreenKit::SetActive(slot.priceLabel.Get(), !free);
  }
}

// Handles one purchase. The conditions are tested again here because a hold repeat can arrive
// after the button's state has gone stale. All refusals return before bought_ changes, so a
// refused press costs nothing; it still plays the click sound.
void UIBattleUnitUpgradeInfoCell::Upgrade(AttrUpgradeType kind) {
  BattleScreenKit::PlayClick();
  const Rules::Kind* rule = Rules::Find(kind);
  if (rule == nullptr) return;
  if (kind == AttrUpgradeType::Unit && ourUnitNum >= ourUnitMaxNum) return;
  const int index = Index(kind);
  if (isFreeUpgrade) {
    // The flag drops before the event goes out, so this cell can not spend the same grant twice.
    // The event carries false to the other listening cells as well, which makes the grant good for
    // one upgrade in total.
    isFreeUpgrade = false;
    ++free_[index];
    BattleScreenKit::Fire(this, BattleFormUnitFreeUpgradeEventArgs::Create(false));
    ShowFreeLabels(false);
  } else {
    // The cost is read before bought_ grows, so the player pays the price that was on the button.
    // currentFoodNum is not reduced here: the battle form books the negative drop and reports the
    // new sum.
    const BIorF cost = GetUpgradeCost(kind);
    if (!Rules::Affords(currentFoodNum.f, cost.f)) return;
    BattleScreenKit::Fire(this, FoodDropEventArgs::Create(BIorF(-cost.f), Platform::Vector2{0, 0}));
  }
  ++bought_[index];
  if (kind == AttrUpgradeType::Unit) {
    // One unit was there before any purchase, so three purchases show 4.
    unitNum = bought_[index] + 1;
    BattleScreenKit::SetText(ButtonOf(kind).value.Get(), IntStringUtility::IntToString(unitNum));
    WritePrice(kind);
    BattleScreenKit::Fire(this, SendTroopEventArgs::Create(currentUnitId, false));
    BattleScreenKit::Fire(this, BattleUnitUpgradeEventArgs::Create(currentUnitId, kind, static_cast<float>(unitNum)));
    BattleScreenKit::Fire(this, DailyTaskValueChangeEventArgs::Create(rule->task));
    Data::DataPlayer* player = BattleScreenKit::Player();
    // The first summon completes this guide step: it is recorded in the player data, and the guide
    // finger is told to hide.
    if (player != nullptr && player->CheckGuideShouldBeShow(Data::GuideStep::SummonUnit)) {
      player->userData.GuideInfo[Data::GuideStep::SummonUnit] = true;
      if (GameAnalyticsManager::Instance != nullptr) GameAnalyticsManager::Instance->LogGuideDesign("SummonUnit_2");
      BattleScreenKit::Fire(this, HideGuidePrintFingerEventArgs::Create());
    }
    // A spawn leaves power, health and attack speed as they are, so the value refresh below is not
    // needed.
    return;
  }
  WriteValues();
  WritePrice(kind);
  // Attribute upgrades announce the multiplier without the base value; the spawn branch sends the
  // unit count in the same field.
  BattleScreenKit::Fire(this, BattleUnitUpgradeEventArgs::Create(currentUnitId, kind, GetUpgradeValue(kind)));
  BattleScreenKit::Fire(this, DailyTaskValueChangeEventArgs::Create(rule->task));
}

void UIBattleUnitUpgradeInfoCell::OnFreeUpgrade(const void*, GameEventArgs& e) {
  auto* ne = dynamic_cast<BattleFormUnitFreeUpgradeEventArgs*>(&e);
  if (ne == nullptr) return;
  // This also receives the event that a cell fires when it uses the grant, so the labels of all
  // listening cells go back to prices.
  isFreeUpgrade = ne->CanFreeUpgrade;
  Platform::Log::Info("SetFreeUpgrade: {0}", isFreeUpgrade);
  ShowFreeLabels(isFreeUpgrade);
  // The buttons follow at once: a granted free upgrade is affordable, a used one may not be.
  CheckAllAffordable();
}

void UIBattleUnitUpgradeInfoCell::OnOurUnitNum(const void*, GameEventArgs& e) {
  auto* ne = dynamic_cast<BattleFormOurUnitNumEventArgs*>(&e);
  if (ne == nullptr) return;
  // Stored before the button check, because Upgrade and CheckAffordable compare it with the cap
  // even while spawnButton_ is not bound.
  ourUnitNum = ne->OurUnitNum;
  Platform::Button* spawn = spawnButton_.Get();
  if (spawn == nullptr) return;
  // With a cap of 20, 19 units leave room and 20 do not; the icon and background change with it,
  // so a full army looks different from a lack of food. The food test further down can only turn
  // the button off, not on again.
  const bool room = ourUnitNum < ourUnitMaxNum;
  spawn->SetInteractable(room);
  BattleScreenKit::SetSprite(spawnPriceIcon_.Get(), room ? "Icons" : "BattleForm", room ? "icon_darou" : "icon_darou_hui");
  BattleScreenKit::SetSprite(spawnPriceBackground_.Get(), "BattleForm", room ? "zdjm_anniu_shen" : "zdjm_anniu_shen_hui");
  // A pending free upgrade is not weighed here.
  if (!Rules::Affords(currentFoodNum.f, GetUpgradeCost(AttrUpgradeType::Unit).f)) {
    spawn->SetInteractable(false);
    if (Platform::Text* price = ButtonOf(AttrUpgradeType::Unit).price.Get()) price->SetColor(insufficientFundsColor);
  }
}

void UIBattleUnitUpgradeInfoCell::OnOurUnitMaxNum(const void*, GameEventArgs& e) {
  // Only stores the cap. The spawn button picks it up at the next count or food event.
  if (auto* ne = dynamic_cast<BattleFormOurUnitMaxNumChangeEventArgs*>(&e)) ourUnitMaxNum = ne->OurUnitMaxNum;
}

void UIBattleUnitUpgradeInfoCell::OnFoodChange(const void*, GameEventArgs& e) {
  auto* ne = dynamic_cast<BattleFoodChangeEventArgs*>(&e);
  if (ne == nullptr) return;
  // This handler is where the cell's food amount changes, and each change weighs all kinds again.
  currentFoodNum = ne->CurrentFoodNumSum;
  CheckAllAffordable();
}

void UIBattleUnitUpgradeInfoCell::OnRefreshUnitPowerLevel(const void*, GameEventArgs&) {
  // A new level changes nothing in the cells: the run's upgrades hold.
}

}  // namespace Corvel
