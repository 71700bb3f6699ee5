// LevelControl: making units (with the five effect layers, or the enemy difficulty), in-battle
// upgrades, and the effect spawners. Everything is shown through the controller's entity loader.
#include <set>

#include "battle/control/LevelControl.h"
#include "battle/control/LevelManager.h"
#include "battle/entitydata/CardSkillEffectData.h"
#include "battle/entitydata/EffectMarkData.h"
#include "battle/entitydata/EntityDataBallisticObject.h"
#include "battle/entitydata/EntityDataBoss2SkillDrop.h"
#include "battle/entitydata/EntityDataCoinDrop.h"
#include "battle/entitydata/EntityDataKnockBackUnit.h"
#include "battle/entitydata/EntityDataUnit.h"
#include "battle/entitydata/EnumEntity.h"
#include "battle/units/EntityUnitLogicBase.h"
#include "data/modules/DataUnit.h"
#include "platform/core/Log.h"
#include "platform/engine/Transform.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/ReferencePool.h"
#include "platform/render/Camera.h"
#include "shell/entities/EntityLoader.h"
#include "shell/entry/GameEntry.h"
#include "shell/events/ChangeOurUnitNumEventArgs.h"
#include "shell/util/CameraControl.h"
#include "shell/util/NumericalValueUtility.h"
#include "shell/util/RandomUtility.h"
#include "shell/util/TypeUtility.h"

namespace Corvel {

using namespace Platform;
using Data::EffectEntry;
using Data::EffectLayer;
using Data::EnumEffectCalculateType;
using Data::EnumEffectType;
using Data::LevelType;

namespace {

// Returns a pointer into the map itself, not a copy, or null when the unit has no layer yet.
const EffectLayer* LayerOf(const OrderedMap<int, EffectLayer>& layers, int unitId) {
  auto it = layers.find(unitId);
  return it == layers.end() ? nullptr : &it->second;
}

}  // namespace

const Framework::LogicType* LevelControl::FindLogicClass(const std::string& className) const {
  return TypeUtility::GetEntityType(className);
}

// Takes over data in either case: on success it goes to the entity loader, on failure back to the
// reference pool. A caller must not touch data after false.
bool LevelControl::ShowUnit(EntityData* data, int entityId, const char* tableName, int rowId) {
  const auto& table = EntityDataUnit::Unit2EntityLogic();
  auto it = table.find(entityId);
  const Framework::LogicType* logic = it == table.end() ? nullptr : FindLogicClass(it->second);
  if (logic == nullptr || entityLoader == nullptr) {
    Log::Error("{0} row {1}: entity id {2} has no unit logic class{3}; the unit is not shown.", tableName, rowId,
               entityId, it == table.end() ? std::string() : " ('" + it->second + "' is not built)");
    Framework::ReferencePool::Release(data);
    return false;
  }
  // The cast is unchecked, so data really has to be an EntityDataUnit. Both callers in this file
  // pass the result of EntityDataUnit::Create.
  entityLoader->ShowEntity(entityId, *logic, {}, UserData(static_cast<EntityDataUnit*>(data)));
  return true;
}

void LevelControl::ShowEffect(int entityId, const std::string& logicClassName, EntityData* data) {
  // An empty class name is how the callers say that their table has no row for the entity id. It
  // is handled like a class that cannot be found.
  const Framework::LogicType* logic = logicClassName.empty() ? nullptr : FindLogicClass(logicClassName);
  if (logic == nullptr || entityLoader == nullptr) {
    // Said once per class: effects come often, and a missing one only costs its look.
    static std::set<std::string> reported;
    // insert reports true the first time a name is seen, which limits the warning. The empty name
    // is a single key, so all entity ids without a table row share one warning.
    if (reported.insert(logicClassName).second)
      Log::Warning("Effect entity {0} has no logic class{1}; such effects are not shown.", entityId,
                   logicClassName.empty() ? std::string() : " ('" + logicClassName + "')");
    // The data was made for this effect and nobody else will return it, so it goes back to the
    // pool here. Callers can hand over fresh data without checking the outcome.
    Framework::ReferencePool::Release(data);
    return;
  }
  entityLoader->ShowEntity(entityId, *logic, {}, UserData(data));
}

// ---- units ----

void LevelControl::CreateOurUnit(int unitId, bool isResurrection) {
  const Data::UnitData* row = dataUnit ? dataUnit->GetUnitData(unitId) : nullptr;
  if (row == nullptr) {
    Log::Error("Unit row {0} is missing; no unit is sent.", unitId);
    return;
  }
  LevelBattlingData& battle = levelBattlingData;
  auto attributes = std::make_shared<BattlingUnit>(*row);
  // The layers are passed by address, in the order workshop, card, unit upgrade, in-battle
  // upgrade, bless. The two kept per unit id are null when this unit has no entry.
  attributes->SetIncreaseData({&battle.workshopEffect, &battle.cardEffect, LayerOf(battle.unitUpgradeEffect, unitId),
                               LayerOf(battle.battlingEffect, unitId), &battle.blessEffect});

  Vector2 position;
  if (levelInitData.currentLevelType == LevelType::Dungeon) {
    // A dungeon has no base to start from, so x lies around 0 and the height comes from the level.
    // The small random shift keeps units sent in a row from sharing exactly the same x.
    position = {RandomUtility::RandomFloat(-0.05f, 0.05f), GetDungeonLevelUnitPositionY()};
  } else {
    Transform* ourBase = levelManager ? levelManager->GetOurBase() : nullptr;
    Vector3 base = ourBase ? ourBase->position() : Vector3{};
    Camera* camera = cameraControl ? cameraControl->mainCamera() : Camera::main();
    auto [top, bottom] = GetBattleFormBlankPosition();
    // bottom is a screen height and must be turned into world units before it is added to the
    // base. If it converts to -3 and the base stands at y 0, the unit appears at 0 - 3 + 2 = -1.
    const float bottomWorld = camera ? camera->ScreenToWorldPoint({0, bottom, 0}).y : bottom;
    position = {base.x + RandomUtility::RandomFloat(-0.05f, 0.05f), base.y + bottomWorld + 2};
  }
  const int entityId = attributes->EntityId;
  auto* data = EntityDataUnit::Create(attributes, false, {position.x, position.y, 0}, this, EnemyType::None);
  if (isResurrection) {
    auto it = battle.cardEffect.find(EnumEffectType::Resurrection);
    // Without a Resurrection card entry, an assignment of 0 stands in, so the calculation still
    // has an entry to work on.
    EffectEntry entry = it == battle.cardEffect.end() ? EffectEntry{0, EnumEffectCalculateType::Assignment} : it->second;
    data->SetResurrection(BattlingUnit::CalculateValue(0, entry));
  }
  // The count rises only if the unit was really handed to the loader. RemoveUnit sends the
  // matching -1, so counting a unit that failed to show would leave the total one too high.
  if (ShowUnit(data, entityId, "Unit", unitId)) Fire(ChangeOurUnitNumEventArgs::Create(1));
}

void LevelControl::CreateEnemyUnit(int unitId, Vector2 startPos, EnemyType enemyType) {
  const Data::EnemyData* row = dataUnit ? dataUnit->GetEnemyData(unitId) : nullptr;
  if (row == nullptr) {
    Log::Error("Enemy row {0} is missing; the enemy is skipped.", unitId);
    return;
  }
  auto attributes = std::make_shared<BattlingUnit>(*row);
  const LevelInitData& level = levelInitData;
  // Picks the difficulty formula by level type. In a boss event, a boss row scales with tier and
  // level, while other enemies also scale with the current map. A dungeon uses the tier alone, and
  // the main line falls through to the return at the end.
  auto scaled = [&](float value) {
    switch (level.currentLevelType) {
      case LevelType::Boss:
        return row->IsBoss() != 0 ? NumericalValueUtility::BossEventBossDifficulty(
                                        value, level.currentSpecialLevelTier, level.currentSpecialLevel)
                                  : NumericalValueUtility::BossEventEnemyDifficulty(
                                        value, level.currentSpecialLevelMainLineLevel, level.currentSpecialLevelTier,
                                        level.currentSpecialLevel);
      case LevelType::Dungeon:
        return NumericalValueUtility::DungeonEventEnemyDifficulty(value, level.currentSpecialLevelTier);
      case LevelType::MainLine:
        break;
    }
    return NumericalValueUtility::MainLineEnemyDifficulty(value, level.currentMainLineEpisode,
                                                          level.currentMainLineEpisodeLevel);
  };
  // Attack and MaxHealth are the two values scaled. The attributes are built anew from the row for
  // each enemy, so the scaling does not pile up from one spawn to the next.
  attributes->Attack = scaled(attributes->Attack);
  attributes->MaxHealth = scaled(attributes->MaxHealth);
  const int entityId = attributes->EntityId;
  auto* data = EntityDataUnit::Create(attributes, true, {startPos.x, startPos.y, 0}, this, enemyType);
  ShowUnit(data, entityId, "Enemy", unitId);
}

void LevelControl::UpdateBattlingEffect(int unitId, AttrUpgradeType attr, float value) {
  if (attr == AttrUpgradeType::Unit) return;
  const auto& table = BattlingUnit::attrUpgradeType2EffectType();
  auto found = table.find(attr);
  if (found == table.end()) return;
  const EnumEffectType effect = found->second;
  auto& layers = levelBattlingData.battlingEffect;
  // The entries are multipliers, so 1 stands for "no upgrade yet". A first upgrade to 1.5 is
  // passed on as 1 to 1.5, and a later one to 2 as 1.5 to 2, which lets a unit replace the old
  // factor instead of stacking both.
  float old = 1;
  auto layer = layers.find(unitId);
  if (layer != layers.end()) {
    auto entry = layer.value().find(effect);
    if (entry != layer.value().end()) {
      old = entry->second.value;
      // Upgrades only raise.
      if (value <= old) return;
      entry->second.value = value;
    } else {
      layer.value()[effect] = EffectEntry{value, EnumEffectCalculateType::Multi};
    }
  } else {
    layers[unitId][effect] = EffectEntry{value, EnumEffectCalculateType::Multi};
  }
  // Handles are collected before any unit is changed, so the loop over dicOurUnits is finished if
  // a change adds or removes units. FindLiveUnit then skips those that have gone in the meantime.
  std::vector<UnitHandle> targets;
  for (const auto& [id, unit] : levelBattlingData.dicOurUnits)
    if (unit->UnitData() && unit->UnitData()->UnitId == unitId) targets.push_back(unit->Handle());
  for (const UnitHandle& handle : targets)
    if (EntityUnitLogicBase* unit = FindLiveUnit(handle)) unit->ChangeBattlingEffectValue(effect, old, value);
}

void LevelControl::HideEntity(int entityId) {
  if (entityLoader) entityLoader->HideEntity(entityId);
}

// ---- effects ----

namespace {

// A missing row gives an empty name, which ShowEffect answers with a warning and by releasing the
// data.
std::string ClassIn(const OrderedMap<int, std::string>& table, int entityId) {
  auto it = table.find(entityId);
  return it == table.end() ? std::string() : it->second;
}

}  // namespace

void LevelControl::CreateBallisticEntity(int entityId, EntityDataBallisticObject* data) {
  ShowEffect(entityId, ClassIn(EntityDataBallisticObject::Ballistic2EntityLogic(), entityId), data);
}

// Booms are looked up in their own table, separate from the one for flying objects, so a new
// ballistic id needs a row in each table if it is to have both looks.
void LevelControl::CreateBoomEntity(int entityId, EntityData* data) {
  ShowEffect(entityId, ClassIn(EntityDataBallisticObject::Boom2EntityLogic(), entityId), data);
}

void LevelControl::CreateBoss2SKillBoomEntity(EntityData* data) {
  ShowEffect(static_cast<int>(EnumEntity::Boss2SkillBallisticBoom), "EntityBoss2SkillBoomObject", data);
}

void LevelControl::CreateCriticalStrikeEntity(Vector2 criticalPosition) {
  ShowEffect(static_cast<int>(EnumEntity::CriticalStrike), "EntityCriticalStrike",
             EntityDataCriticalStrike::Create(this, criticalPosition));
}

void LevelControl::CreateDeathUnitEntity(Vector2 deathPosition) {
  ShowEffect(static_cast<int>(EnumEntity::DeadUnit), "EntityDeathUnit", EntityDataDeathUnit::Create(this, deathPosition));
}

void LevelControl::CreateKnockBackEntity(Vector2 pos, Vector3 rotation, int unitId) {
  ShowEffect(static_cast<int>(EnumEntity::KnockBack), "EntityKnockBackUnit",
             EntityDataKnockBackUnit::Create(this, pos, rotation, unitId));
}

void LevelControl::CreateCoinDropEntity(Vector2 deathPosition, const BIorF& coinNum) {
  ShowEffect(static_cast<int>(EnumEntity::CoinDrop), "EntityCoinDrop",
             EntityDataCoinDrop::Create(this, deathPosition, coinNum));
}

void LevelControl::CreateBoss2SkillEntity(Vector2 startPos, const EntityUnitLogicBase* targetEntity, float tieDuration) {
  // Tested before the data is created, so there is nothing to release on this path. The drop is
  // given the target's handle rather than the pointer, because the target may be gone before the
  // effect ends.
  if (targetEntity == nullptr) return;
  ShowEffect(static_cast<int>(EnumEntity::Boss2SkillDrop), "EntityBoss2SkillDrop",
             EntityDataBoss2SkillDrop::Create(this, startPos, targetEntity->Handle(), tieDuration));
}

}  // namespace Corvel
