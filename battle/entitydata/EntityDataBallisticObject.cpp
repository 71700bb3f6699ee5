/*
 * Fills pooled projectile records and holds the id tables that choose a projectile's logic class,
 * its explosion and the explosion's scale. Create copies the shooter's side, attributes and flight
 * ends into a record and lowers the four payload flags. The Set...Data calls therefore have to
 * come after Create, since each one raises a flag and stores the number that goes with it. A
 * payload number counts only while its flag is up, because neither Create nor Clear resets the
 * numbers.
 */
#include "battle/entitydata/EntityDataBallisticObject.h"

#include "battle/entitydata/EntityDataUnit.h"
#include "platform/framework/ReferencePool.h"

namespace Corvel {

CORVEL_REGISTER_ENTITY_DATA(EntityDataBallisticObject)

const Platform::OrderedMap<int, std::string>& EntityDataBallisticObject::Ballistic2EntityLogic() {
  // Built on the first call and kept for the whole run, so callers may hold the returned
  // reference.
  static const Platform::OrderedMap<int, std::string> table{
      {200002, "EntityBallisticObject"}, {200004, "EntityBallisticObject"}, {200003, "EntityBallisticObject"},
      {200005, "EntityBallisticObject"}, {200007, "EntityBallisticObject"}, {210004, "EntityBallisticObject"},
      {210005, "EntityBallisticObject"}, {210007, "EntityCatapult"},        {210008, "EntityBallisticObject"},
      {220002, "EntityBallisticObject"}, {220003, "EntityBallisticObject"}, {220005, "EntityCatapult"},
      {220006, "EntityBallisticObject"}, {220008, "EntityBallisticObject"},
  };
  return table;
}

const Platform::OrderedMap<int, std::string>& EntityDataBallisticObject::Boom2EntityLogic() {
  static const Platform::OrderedMap<int, std::string> table{
      {400002, "EntityBoomObject"}, {400003, "EntityBoomObject"},          {400004, "EntityBoomObject"},
      {400007, "EntityBoomObject"}, {400009, "EntityBoss2SkillBoomObject"},
  };
  return table;
}

const Platform::OrderedMap<int, int>& EntityDataBallisticObject::Ballistic2Boom() {
  // Projectile 200002 has a logic class but no explosion here, so a lookup must cope with a
  // missing id.
  static const Platform::OrderedMap<int, int> table{{200003, 400002}, {200004, 400004}, {200005, 400003}};
  return table;
}

const Platform::OrderedMap<int, int>& EntityDataBallisticObject::Unit2Splash() {
  static const Platform::OrderedMap<int, int> table{{100001, 400007}, {100003, 400007}};
  return table;
}

const Platform::OrderedMap<int, float>& EntityDataBallisticObject::BoomScale() {
  // Explosion 400007 has a logic class but no entry here, so a lookup has to handle its absence.
  static const Platform::OrderedMap<int, float> table{
      {400002, 1.0f}, {400004, 1.0f}, {400003, 2.0f}, {400009, 0.35f}};
  return table;
}

EntityDataBallisticObject* EntityDataBallisticObject::Create(int entityId, const EntityDataUnit& sourceEntityData,
                                                             int sourceEntityId, UnitHandle targetEntity,
                                                             int targetEntityId, Platform::Vector2 startPos,
                                                             Platform::Vector2 targetPos, float distance) {
  auto* data = Platform::Framework::ReferencePool::Acquire<EntityDataBallisticObject>();
  data->EntityId = entityId;
  // Shares ownership of the attributes, so they outlive the shooter's own record if the shooter is
  // hidden while the shot flies.
  data->SourceUnitData = sourceEntityData.UnitData;
  data->LevelControl = sourceEntityData.LevelControl;
  data->IsEnemy = sourceEntityData.IsEnemy;
  data->SourceEntityId = sourceEntityId;
  data->TargetEntity = targetEntity;
  data->TargetEntityId = targetEntityId;
  data->TargetPos = targetPos;
  data->Distance = distance;
  data->SetPosition(Platform::Vector3(startPos.x, startPos.y, 0));
  data->ProjectileSpeedMultiple = 1;
  // A reused record may still carry flags from its last shot; left up, they would give this one a
  // payload it never had.
  data->BombReady = false;
  data->Boss6SkillReady = false;
  data->StunReady = false;
  data->PoisonReady = false;
  return data;
}

void EntityDataBallisticObject::SetBombData(float bombArea, const BIorF& bombDamage) {
  BombArea = bombArea;
  BombDamage = bombDamage;
  BombReady = true;
}

void EntityDataBallisticObject::SetBoss6SkillData(float knockbackForce) {
  Boss6SkillReady = true;
  SkillKnockbackForce = knockbackForce;
}

void EntityDataBallisticObject::SetStunData(float stunDuration) {
  StunReady = true;
  StunDuration = stunDuration;
}

void EntityDataBallisticObject::SetPoisonData(float poisonDamageRate) {
  PoisonReady = true;
  PoisonDamageRate = poisonDamageRate;
}

void EntityDataBallisticObject::Clear() {
  EntityData::Clear();
  TargetEntity = UnitHandle{};
  // Gives up this record's share, so a record waiting in the pool keeps no attributes alive.
  SourceUnitData.reset();
}

}  // namespace Corvel
