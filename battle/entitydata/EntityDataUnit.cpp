/*
 * Fills the record a unit is shown from and maps each unit entity id to its logic class. Create
 * marks the record as a normal entry, so SetResurrection must follow Create and precede the show:
 * EntityUnitLogicBase::OnShow reads the flag there to choose between half and full health.
 */
#include "battle/entitydata/EntityDataUnit.h"

#include "platform/framework/ReferencePool.h"

namespace Corvel {

CORVEL_REGISTER_ENTITY_DATA(EntityDataUnit)

const Platform::OrderedMap<int, std::string>& EntityDataUnit::Unit2EntityLogic() {
  static const Platform::OrderedMap<int, std::string> table{
      {100001, "EntityUnitWarrior"},  {100002, "EntityUnitArcher"},       {100003, "EntityUnitBlade"},
      {100004, "EntityUnitArcher"},   {100005, "EntityUnitHealer"},       {110001, "EntityBrick"},
      {110002, "EntityBrick"},        {110003, "EntityUnitWarrior"},      {110004, "EntityUnitArcher"},
      {110005, "EntityUnitArcher"},   {110006, "EntityUnitPendulum"},     {110007, "EntityUnitArcher"},
      {110008, "EntityUnitArcher"},   {110009, "EntityUnitPendulum"},     {120001, "EntityUnitBossWarrior"},
      {120002, "EntityUnitBossTower"}, {120003, "EntityUnitArcher"},      {120004, "EntityUnitBossAxe"},
      {120005, "EntityUnitArcher"},   {120006, "EntityUnitBossScorpion"}, {120007, "EntityUnitPendulum"},
  };
  return table;
}

EntityDataUnit* EntityDataUnit::Create(std::shared_ptr<BattlingUnit> unitData, bool isEnemy,
                                       Platform::Vector3 position, Corvel::LevelControl* levelControl,
                                       Corvel::EnemyType enemyType) {
  auto* data = Platform::Framework::ReferencePool::Acquire<EntityDataUnit>();
  // The pointer arrives by value, so moving it hands over the caller's share without another
  // reference count change.
  data->UnitData = std::move(unitData);
  data->SetPosition(position);
  data->LevelControl = levelControl;
  data->EnemyType = enemyType;
  data->IsEnemy = isEnemy;
  // UnrivaledTime may keep an old value, which does no harm because OnShow reads it only when this
  // flag is true.
  data->IsResurrection = false;
  return data;
}

void EntityDataUnit::Clear() {
  EntityData::Clear();
  UnitData.reset();
}

void EntityDataUnit::SetResurrection(float unrivaledTime) {
  IsResurrection = true;
  UnrivaledTime = unrivaledTime;
}

}  // namespace Corvel
