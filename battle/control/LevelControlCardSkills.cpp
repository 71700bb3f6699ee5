// LevelControl: the card skills that act on their own in battle (stun, resurrection, death ray,
// super unit, inferno, hero mode). Each equipped card of these kinds gets a cooldown counted in
// battle seconds (counted down by the frame step) or in attacks of its target units
// (AddAttackCount); when it runs out the card's action runs and a new cooldown is drawn.
#include <algorithm>
#include <memory>

#include "battle/control/BattlingUnit.h"
#include "battle/control/LevelControl.h"
#include "battle/control/LevelManager.h"
#include "battle/entitydata/CardSkillEffectData.h"
#include "battle/entitydata/EnumEntity.h"
#include "battle/units/EntityUnitLogicBase.h"
#include "data/modules/CardData.h"
#include "data/modules/DataCard.h"
#include "data/modules/DataUnit.h"
#include "data/player/DataPlayer.h"
#include "platform/core/Log.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "shell/util/CameraControl.h"
#include "shell/util/RandomUtility.h"

namespace Corvel {

using namespace Platform;
using Data::EffectEntry;
using Data::EnumCard;
using Data::EnumEffectCalculateType;
using Data::EnumEffectType;

namespace {

// Minimum inclusive, maximum exclusive; the minimum when both are equal.
int DrawCooldown(int minimum, int maximum) { return RandomUtility::RandomInt(minimum, maximum); }

// The entry is returned by value, so the result stays valid when the fallback is a temporary at
// the call.
EffectEntry EntryOr(const Data::EffectLayer& layer, EnumEffectType type, EffectEntry fallback) {
  auto it = layer.find(type);
  return it == layer.end() ? fallback : it->second;
}

}  // namespace

// The actions capture this controller, so the map must not outlive it. A card without an entry
// here can't get a cooldown.
void LevelControl::InitCardTriggers() {
  cardTriggers.clear();
  cardTriggers[EnumCard::StunChance] = [this] { StunChance(); };
  cardTriggers[EnumCard::Resurrection] = [this] { Resurrection(); };
  cardTriggers[EnumCard::DeathRay] = [this] { DeathRay(); };
  cardTriggers[EnumCard::SuperUnit] = [this] { SuperUnit(); };
  cardTriggers[EnumCard::Inferno] = [this] { Inferno(); };
  cardTriggers[EnumCard::HeroMode] = [this] { HeroMode(); };
}

void LevelControl::BuildCardCooldowns() {
  LevelBattlingData& battle = levelBattlingData;
  // All four lists are emptied before the data is checked, so missing player or card data leaves
  // no cooldowns instead of those of the last battle.
  battle.atkCountCDSpecialEffect.clear();
  battle.atkExecutor.clear();
  battle.timeCDSpecialEffect.clear();
  battle.timeExecutor.clear();
  if (dataPlayer == nullptr || dataCard == nullptr) return;
  for (const auto& [card, entry] : dataPlayer->GetAllCardSkillEffect()) {
    const Data::CardData* row = dataCard->GetCardData(static_cast<int>(card));
    if (row == nullptr) continue;
    // A card without targets passes an empty list. For an attack cooldown this means that no
    // attack counts; a time cooldown ignores the list.
    AddCardCooldown(card, row->CDType(), row->CDValue(), row->CDTarget().value_or(std::vector<int>{}));
  }
}

bool LevelControl::AddCardCooldown(EnumCard card, int cdType, std::pair<int, int> cdValue,
                                   const std::vector<int>& targetUnitIds) {
  // Other types are turned away before the trigger lookup, so they leave no error in the log.
  if (cdType != 1 && cdType != 2) return false;
  auto trigger = cardTriggers.find(card);
  if (trigger == cardTriggers.end()) {
    Log::Error("Card {0} has cooldown type {1} but no card-skill trigger; it is skipped.", static_cast<int>(card),
               cdType);
    return false;
  }
  LevelBattlingData& battle = levelBattlingData;
  const auto [minimum, maximum] = cdValue;
  const std::function<void()>& action = trigger->second;
  // Each type fills two lists in step: one keeps the range for later draws, the other the running
  // count. Both must grow together, because they are read by the same index. A range of 5 to 8
  // draws 5, 6 or 7.
  if (cdType == 1) {
    battle.atkCountCDSpecialEffect.emplace_back(targetUnitIds, minimum, maximum, action);
    battle.atkExecutor.emplace_back(targetUnitIds, DrawCooldown(minimum, maximum), action);
  } else {
    battle.timeCDSpecialEffect.emplace_back(minimum, maximum, action);
    battle.timeExecutor.emplace_back(static_cast<float>(DrawCooldown(minimum, maximum)), action);
  }
  return true;
}

// One attack counts against each cooldown that lists the unit, so several cards can fire on the
// same hit.
void LevelControl::AddAttackCount(int unitId) {
  LevelBattlingData& battle = levelBattlingData;
  for (std::size_t i = 0; i < battle.atkExecutor.size() && i < battle.atkCountCDSpecialEffect.size(); ++i) {
    const std::vector<int>& units = std::get<0>(battle.atkExecutor[i]);
    if (std::find(units.begin(), units.end(), unitId) == units.end()) continue;
    int& left = std::get<1>(battle.atkExecutor[i]);
    // With a draw of 3 the first two attacks lower the count to 2 and then 1, and the third runs
    // the action. A draw of 0 or 1 fires on the next attack.
    if (left - 1 > 0) {
      --left;
      continue;
    }
    // A copy: the action may end the battle, which clears the lists it sits in.
    std::function<void()> action = std::get<2>(battle.atkExecutor[i]);
    // The range is copied before the action for the same reason as the action itself. The new
    // count is written only if the entry still exists afterwards.
    const auto range = battle.atkCountCDSpecialEffect[i];
    if (action) action();
    if (i >= battle.atkExecutor.size()) break;
    std::get<1>(battle.atkExecutor[i]) = DrawCooldown(std::get<1>(range), std::get<2>(range));
  }
}

// ---- the actions ----

int LevelControl::CardValue1(EnumCard card) const {
  // A missing row gives 0, which the callers read differently: the stun takes it as no limit, the
  // resurrection as no unit.
  const Data::CardData* row = dataCard ? dataCard->GetCardData(static_cast<int>(card)) : nullptr;
  return row ? row->Value1() : 0;
}

void LevelControl::StunChance() {
  // The effect value is used as the length of the stun, not as a probability; nothing is rolled
  // here.
  const float duration = EntryOr(levelBattlingData.cardEffect, EnumEffectType::StunChance, {}).value;
  if (duration <= 0) return;
  const int count = CardValue1(EnumCard::StunChance);
  // Handles first: a stun may change the map (it never should, but a hit loop may).
  std::vector<UnitHandle> targets;
  for (const auto& [id, unit] : levelBattlingData.dicEnemyUnits) {
    // Enemies of character type 2 are left out and don't use up the count. With a count of 3, the
    // first three others in map order are stunned.
    if (unit->UnitData() && unit->UnitData()->CharacterType == 2) continue;
    targets.push_back(unit->Handle());
    if (count > 0 && static_cast<int>(targets.size()) >= count) break;
  }
  for (const UnitHandle& handle : targets)
    if (EntityUnitLogicBase* unit = FindLiveUnit(handle)) unit->InStun(duration);
}

void LevelControl::Resurrection() {
  // The card's number is capped by the free places: with 10 places, 8 units standing and a card
  // value of 5, two come back. If there is no room the count is 0 or less and the loop doesn't
  // start.
  LevelBattlingData& battle = levelBattlingData;
  const int room = battle.maxUnit - static_cast<int>(battle.dicOurUnits.size());
  const int count = std::min(CardValue1(EnumCard::Resurrection), room);
  for (int i = 0; i < count && !battle.latestDiedUnit.empty(); ++i) {
    // The id is taken off the list before the unit is created, so the same death can't be used
    // twice. The list is read from its end.
    const int unitId = battle.latestDiedUnit.back();
    battle.latestDiedUnit.pop_back();
    CreateOurUnit(unitId, true);
  }
}

// The attack is computed on a temporary unit, so the skill's damage follows the upgrades and
// doesn't need unit 1 to be on the field.
float LevelControl::BaseUnitAttack() const {
  const Data::UnitData* row = dataUnit ? dataUnit->GetUnitData(baseUnitId) : nullptr;
  if (row == nullptr) {
    Log::Error("Unit row {0} is missing; the card skill deals no damage.", baseUnitId);
    return 0;
  }
  const LevelBattlingData& battle = levelBattlingData;
  // Two of the five layers are kept per unit id. If unit 1 has none, the pointer is null and no
  // empty layer is added to the map.
  auto layerOf = [](const OrderedMap<int, Data::EffectLayer>& layers) -> const Data::EffectLayer* {
    auto it = layers.find(baseUnitId);
    return it == layers.end() ? nullptr : &it->second;
  };
  BattlingUnit unit(*row);
  unit.SetIncreaseData({&battle.workshopEffect, &battle.cardEffect, layerOf(battle.unitUpgradeEffect),
                        layerOf(battle.battlingEffect), &battle.blessEffect});
  return unit.Attack;
}

Vector2 LevelControl::OurBasePosition() const {
  Transform* ourBase = levelManager ? levelManager->GetOurBase() : nullptr;
  return ourBase ? ourBase->position().XY() : Vector2{};
}

void LevelControl::DeathRay() {
  const EffectEntry entry =
      EntryOr(levelBattlingData.cardEffect, EnumEffectType::DeathRay, {1, EnumEffectCalculateType::Multi});
  // The calculated value is a percentage, hence the division: a result of 10000 becomes 100
  // damage.
  const BIorF damage(BattlingUnit::CalculateValue(BaseUnitAttack(), entry) / 100.0f);
  Log::Debug("death ray damage: {0}", damage.ToString());
  Camera* camera = cameraControl ? cameraControl->mainCamera() : Camera::main();
  const float bottom = GetBattleFormBlankPosition().second;
  // The panel edge is a screen coordinate and the effect needs a world position, so the camera
  // converts it. The ray gets its x from our base and its y from this edge.
  const float bottomWorld = camera ? camera->ScreenToWorldPoint({0, bottom, 0}).y : bottom;
  ShowEffect(static_cast<int>(EnumEntity::DeathRay), "EntityDeathRay",
             EntityDataDeathRay::Create(this, {OurBasePosition().x, bottomWorld}, damage));
}

void LevelControl::SuperUnit() {
  const float rate = EntryOr(levelBattlingData.cardEffect, EnumEffectType::SuperUnit, {}).value;
  if (rate == 0) return;
  const float lastTime = static_cast<float>(CardValue1(EnumCard::SuperUnit));
  // Handles are collected first and resolved one by one, so a change to the unit map during
  // BeSuper can't upset the loop.
  std::vector<UnitHandle> units;
  for (const auto& [id, unit] : levelBattlingData.dicOurUnits) units.push_back(unit->Handle());
  for (const UnitHandle& handle : units)
    if (EntityUnitLogicBase* unit = FindLiveUnit(handle)) unit->BeSuper(rate, lastTime);
}

void LevelControl::Inferno() {
  const BIorF attack(BaseUnitAttack());
  const EffectEntry entry =
      EntryOr(levelBattlingData.cardEffect, EnumEffectType::Inferno, {1, EnumEffectCalculateType::Multi});
  // Here the percentage is worked out on 1 and then multiplied with the attack as a BIorF. A
  // result of 300 becomes a factor of 3, so an attack of 40 deals 120.
  const BIorF damage = attack * BIorF(BattlingUnit::CalculateValue(1, entry) / 100.0f);
  Log::Debug("inferno damage: {0}", damage.ToString());
  const Vector2 base = OurBasePosition();
  // Each of the five effects gets its own data object, with the same start point and the full
  // damage; it isn't split among them.
  for (int i = 0; i < 5; ++i)
    ShowEffect(static_cast<int>(EnumEntity::Inferno), "EntityInferno", EntityDataInferno::Create(this, base, damage));
}

void LevelControl::HeroMode() {}

}  // namespace Corvel
