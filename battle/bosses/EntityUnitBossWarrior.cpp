/*
 * The sweep is a small state machine around abnormalStates.ReleaseSkill. The timer queued in
 * OnShow calls UseSkill1001, which raises the flag and enables the sweep box; OnUpdate then feeds
 * Skill1001Attack until one turn is done and the flag drops. Meanwhile contacts with the box
 * arrive through the registered trigger handler in SweepHit, which shares dicAttackedEntity with
 * the turn: one side adds victims, the other ages them out.
 */
#include "battle/bosses/EntityUnitBossWarrior.h"

#include <memory>

#include "battle/bosses/BossKnockBack.h"
#include "battle/bosses/BossSkillRow.h"
#include "battle/control/LevelControl.h"
#include "battle/units/UnitTriggerHandlers.h"
#include "data/modules/SkillData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/EntityLogic.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/TrackEntry.h"

namespace Corvel {

CORVEL_REGISTER_ENTITY_LOGIC(EntityUnitBossWarrior)

using namespace Platform;

namespace {

// The variable exists only for its initializer, which registers the handler during static
// initialization, before any battle runs.
[[maybe_unused]] const bool sweepRegistered = UnitTriggerHandlers::Register(
    "UnitBossPendulum",
    {[](EntityUnitLogicBase& self, Collider2D& other) { EntityUnitBossWarrior::SweepHit(self, other); }, {}});

}  // namespace

void EntityUnitBossWarrior::OnInit(const UserData& userData) {
  EntityUnitWarrior::OnInit(userData);
  dataSkill = BossSkillModule();
  // Both lookups may come back null, so later uses of atkShadow and rootPoint are guarded.
  Transform* shadow = unitPreferenceCenterBounds ? unitPreferenceCenterBounds->Find("atk_shadow") : nullptr;
  atkShadow = shadow ? shadow->gameObject().GetComponent<BoxCollider2D>() : nullptr;
  rootPoint = unitPreference ? unitPreference->Find("root_point") : nullptr;
}

void EntityUnitBossWarrior::OnShow(const UserData& userData) {
  EntityUnitWarrior::OnShow(userData);
  if (!IsActiveUnit()) return;
  // Clears what an earlier show of the same object may have left behind, including a half-finished
  // turn.
  dicAttackedEntity.clear();
  time = 0;
  if (rootPoint != nullptr) rootPoint->SetLocalEulerAngles({0, 0, 0});
  skillData1001 = BossSkillRow(dataSkill, kSkillId);
  const float range = skillData1001 ? skillData1001->Range() : 0.0f;
  if (atkShadow != nullptr) {
    atkShadow->SetEnabled(false);
    // The box reaches from the boss's centre out to the skill's range.
    atkShadow->SetSize({atkShadow->size().x, range});
    // Half the range as offset puts the near edge on the centre: range 4 gives a box from 0 to 4.
    atkShadow->SetOffset({atkShadow->offset().x, range * 0.5f});
  }
  skillDamage = Damage() * BIorF(skillData1001 ? skillData1001->DamageMultiple() : 1.0f);
  PlayOnTrack0("move", true, false);
  skillKnockbackForce = 20;
  // In turns per second: AttackSpeed 0.5 gives 1, so a sweep lasts one second. Fixed here until
  // the next show.
  rotationSpeed = UnitData()->AttackSpeed * 2;
  if (skillData1001 == nullptr) return;
  const auto interval = static_cast<float>(skillData1001->Interval());
  timeSkillExecutor.emplace_back(interval, 0.0f, [this] { UseSkill1001(); });
  warning_.Start(interval, bossSkillPublicSpine);
}

void EntityUnitBossWarrior::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  EntityUnitWarrior::OnUpdate(elapseSeconds, realElapseSeconds);
  if (!IsActiveUnit() || skillData1001 == nullptr) return;
  // While the flag is up the warning is not ticked, and a pause freezes both the turn and the ages
  // of the hits.
  if (abnormalStates.ReleaseSkill) {
    if (!IsPause()) Skill1001Attack(elapseSeconds);
    return;
  }
  if (warning_.Tick(elapseSeconds)) BossReleaseSkill();
}

void EntityUnitBossWarrior::UseSkill1001() {
  if (unitSpine != nullptr && HasAnimation("skill")) PlayOnTrack0("skill", false, false);
  abnormalStates.ReleaseSkill = true;
  time = 0;
  if (atkShadow != nullptr) atkShadow->SetEnabled(true);
  warning_.SkillFired();
}

void EntityUnitBossWarrior::Skill1001Attack(float elapseSeconds) {
  time += elapseSeconds;
  if (rootPoint != nullptr) {
    Vector3 euler = rootPoint->localEulerAngles();
    // Turns per second times 360 gives degrees: at speed 1 a frame of 0.02 s turns the root by 7.2
    // degrees, clockwise.
    euler.z -= rotationSpeed * elapseSeconds * 360.0f;
    rootPoint->SetLocalEulerAngles(euler);
  }
  const float rehit = UnitData()->AttackSpeed > 0 ? 1.0f / UnitData()->AttackSpeed : 0.0f;
  for (auto it = dicAttackedEntity.begin(); it != dicAttackedEntity.end();) {
    it->second += elapseSeconds;
    // Erase returns the following iterator, so removing an entry does not break the walk.
    it = it->second >= rehit ? dicAttackedEntity.erase(it) : std::next(it);
  }
  // The first test comes before the division and ends the sweep on its first tick when the speed
  // is zero or less.
  if (rotationSpeed <= 0 || time >= 1.0f / rotationSpeed) {
    abnormalStates.ReleaseSkill = false;
    if (atkShadow != nullptr) atkShadow->SetEnabled(false);
    time = 0;
    if (rootPoint != nullptr) rootPoint->SetLocalEulerAngles({0, 0, 0});
    PlayOnTrack0("move", true, false);
  }
}

void EntityUnitBossWarrior::SweepHit(EntityUnitLogicBase& victim, Collider2D& sweep) {
  auto* boss = UnitTriggerHandlers::NearestInParents<EntityUnitBossWarrior>(sweep.gameObject());
  if (boss == nullptr || !boss->IsActiveUnit() || !boss->abnormalStates.ReleaseSkill) return;
  // The insertion is both test and record: it fails for a victim still in the map, so repeated
  // contact does nothing until its entry has aged out.
  if (!boss->dicAttackedEntity.emplace(victim.Id(), 0.0f).second) return;
  // Held here: the hit may end the battle, which hides the boss and drops its record.
  const std::shared_ptr<BattlingUnit> attributes = boss->entityDataUnit()->UnitData;
  // Direction, force and strike are all worked out before ReceiveDamage, because the boss may be
  // hidden once it returns.
  const Vector2 direction = LevelControl::CalculateVector2BetweenEntities(boss, &victim).first;
  const float force = kPushFactor * boss->skillKnockbackForce;
  auto [strike, critical] = boss->RollCritical(boss->skillDamage, *attributes, victim.Position2D());
  victim.ReceiveDamage(strike, critical, boss);
  PushUnit(victim, direction, force);
}

}  // namespace Corvel
