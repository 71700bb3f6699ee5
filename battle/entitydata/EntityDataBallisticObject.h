// EntityDataBallisticObject: the show record of a projectile: what fired it, what it flies at,
// and the payloads (bomb, boss-6 knock-back, stun, poison) the main shot may carry. It also holds
// the projectile and explosion tables: logic class by projectile or explosion id, explosion by
// projectile id, splash by unit entity id, and explosion scale factors.
#pragma once
#include <memory>
#include <string>

#include "battle/control/BattlingUnit.h"
#include "battle/entitydata/EntityData.h"
#include "battle/units/UnitHandle.h"
#include "platform/core/OrderedMap.h"
#include "shell/util/BIorF.h"

namespace Corvel {

class LevelControl;
class EntityDataUnit;

class EntityDataBallisticObject : public EntityData {
 public:
  // Projectile id -> logic class name (14 ids; the two catapult shots are EntityCatapult).
  static const Platform::OrderedMap<int, std::string>& Ballistic2EntityLogic();
  // Explosion id -> logic class name.
  static const Platform::OrderedMap<int, std::string>& Boom2EntityLogic();
  // Projectile id -> the explosion shown where it hits.
  static const Platform::OrderedMap<int, int>& Ballistic2Boom();
  // Unit entity id -> the splash its melee strike shows.
  static const Platform::OrderedMap<int, int>& Unit2Splash();
  // Explosion id -> scale factor.
  static const Platform::OrderedMap<int, float>& BoomScale();

  int EntityId = 0;
  std::shared_ptr<BattlingUnit> SourceUnitData;
  int SourceEntityId = 0;
  Corvel::LevelControl* LevelControl = nullptr;
  bool IsEnemy = false;
  UnitHandle TargetEntity;
  float ProjectileSpeedMultiple = 1;
  int TargetEntityId = -1;
  Platform::Vector2 TargetPos;
  float Distance = 0;
  bool BombReady = false;
  bool Boss6SkillReady = false;
  float SkillKnockbackForce = 0;
  float BombArea = 0;
  BIorF BombDamage;
  bool StunReady = false;
  float StunDuration = 0;
  // Never set or read.
  float TieDuration = 0;
  bool PoisonReady = false;
  float PoisonDamageRate = 0;

  static EntityDataBallisticObject* Create(int entityId, const EntityDataUnit& sourceEntityData, int sourceEntityId,
                                           UnitHandle targetEntity, int targetEntityId, Platform::Vector2 startPos,
                                           Platform::Vector2 targetPos, float distance);
  // The payload replaced the projectile id.
  void SetHightBoomEntityId(int entityId) { EntityId = entityId; }
  void SetBoss6SkillEntityId(int entityId) { EntityId = entityId; }
  void SetBombData(float bombArea, const BIorF& bombDamage);
  void SetBoss6SkillData(float knockbackForce);
  void SetStunData(float stunDuration);
  void SetPoisonData(float poisonDamageRate);

  // Base defaults, and the target and source dropped.
  void Clear() override;
};

}  // namespace Corvel
