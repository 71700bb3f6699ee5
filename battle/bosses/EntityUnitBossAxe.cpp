/*
 * Gives a blade unit the boss's axe hits and a timed blast that damages units in range and then
 * pulls them. OnShow reads the skill row and starts two separate clocks with the same interval:
 * the skill executor that calls UseSkill1004, and the warning countdown ticked in OnUpdate.
 * UseSkill1004 rearms the warning each time it fires. Axe contacts come in through the trigger
 * handlers registered here and are remembered in the victim's dicInnerBlade, so one contact
 * strikes once.
 */
#include "battle/bosses/EntityUnitBossAxe.h"

#include <memory>
#include <string>
#include <utility>

#include "battle/bosses/BossSkillRow.h"
#include "battle/control/LevelControl.h"
#include "battle/units/UnitTriggerHandlers.h"
#include "data/modules/SkillData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/EntityLogic.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/Tweens.h"

namespace Corvel {

CORVEL_REGISTER_ENTITY_LOGIC(EntityUnitBossAxe)

using namespace Platform;

namespace {

// The boss's id keeps equally named axes of two bosses apart, and the collider's object name keeps
// apart the axes of one boss.
std::pair<int, std::string> AxeKey(const EntityUnitBossAxe& boss, Collider2D& axe) {
  return {boss.Id(), axe.gameObject().name()};
}

// The constant exists for its initializer, which registers the handlers before they are needed.
// The second handler erases the key that AxeHit stored, after which the same axe can strike that
// unit again.
[[maybe_unused]] const bool axeRegistered = UnitTriggerHandlers::Register(
    "UnitBossAxe", {[](EntityUnitLogicBase& self, Collider2D& other) { EntityUnitBossAxe::AxeHit(self, other); },
                    [](EntityUnitLogicBase& self, Collider2D& other) {
                      if (auto* boss = UnitTriggerHandlers::NearestInParents<EntityUnitBossAxe>(other.gameObject()))
                        self.dicInnerBlade.erase(AxeKey(*boss, other));
                    }});

// Moves a unit's body (not a detached transform) `by` over `seconds`; dropped when the unit hides.
void PullUnit(EntityUnitLogicBase& unit, Vector2 by, float seconds) {
  if (unit.rig == nullptr) return;
  Rigidbody2D* body = unit.rig;
  // The end point is fixed when the pull starts: a body at (1, 3) pulled by (2, 0) is led to (3,
  // 3).
  const Vector2 to = body->position() + by;
  Tweens::Value<Vector2>([body] { return body->position(); }, [body](Vector2 at) { body->SetPosition(at); }, to,
                         seconds)
      ->SetEase(Ease::Linear)
      .SetTarget(static_cast<const void*>(&unit));
}

}  // namespace

void EntityUnitBossAxe::OnInit(const UserData& userData) {
  EntityUnitBlade::OnInit(userData);
  dataSkill = BossSkillModule();
  // Either lookup may fail and leave skillSpine null; the boss then fights without the visible
  // blast, and later uses test for it.
  Transform* blast = unitPreference ? unitPreference->Find("skill_spine") : nullptr;
  skillSpine = blast ? blast->gameObject().GetComponent<SkeletonAnimation>() : nullptr;
  if (skillSpine != nullptr) {
    // The blast shows while it plays and hides when it ends.
    skillSpine->state().AddStartHandler([this](TrackEntry&) { skillSpine->gameObject().SetActive(true); });
    skillSpine->state().AddCompleteHandler([this](TrackEntry&) { skillSpine->gameObject().SetActive(false); });
  }
}

void EntityUnitBossAxe::OnShow(const UserData& userData) {
  EntityUnitBlade::OnShow(userData);
  if (!IsActiveUnit()) return;
  skillData1004 = BossSkillRow(dataSkill, kSkillId);
  if (skillSpine != nullptr) {
    // Drops a blast left over from an earlier showing, so the boss does not appear with it still
    // playing.
    skillSpine->state().ClearTracks();
    skillSpine->gameObject().SetActive(false);
    // The blast's size follows the skill's range: a range of 2 gives a scale of 1.8, and a missing
    // row counts as range 1.
    const float scale = (skillData1004 ? skillData1004->Range() : 1.0f) * 0.9f;
    skillSpine->transform().SetLocalScale({scale, scale, scale});
  }
  // Without the row neither clock is started, and the boss keeps only what EntityUnitBlade and its
  // axes do.
  if (skillData1004 == nullptr) return;
  const auto interval = static_cast<float>(skillData1004->Interval());
  timeSkillExecutor.emplace_back(interval, 0.0f, [this] { UseSkill1004(); });
  warning_.Start(interval, bossSkillPublicSpine);
}

void EntityUnitBossAxe::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  EntityUnitBlade::OnUpdate(elapseSeconds, realElapseSeconds);
  if (!IsActiveUnit() || skillData1004 == nullptr) return;
  if (warning_.Tick(elapseSeconds)) BossReleaseSkill();
}

void EntityUnitBossAxe::UseSkill1004() {
  LevelControl* control = Control();
  if (control == nullptr || skillData1004 == nullptr) return;
  const Vector2 centre = entityDataUnit()->Position().XY();
  const float range = skillData1004->Range();
  control->ExplodeOnHit(IsEnemy(), centre, range, Damage() * BIorF(skillData1004->DamageMultiple()));
  // Comes before the active check below, so the warning is rearmed even when the blast ends the
  // battle.
  warning_.SkillFired();
  // The blast may have ended the battle.
  if (!IsActiveUnit()) return;
  if (skillSpine != nullptr) {
    skillSpine->gameObject().SetActive(true);
    skillSpine->state().SetAnimation(0, "effect", false);
  }
  // The pull has its own reach, the blast's range times kPullReach, measured from the centre taken
  // before the blast.
  for (EntityUnitLogicBase* unit : control->FindRangeEntity(centre, range * kPullReach, IsEnemy())) {
    auto [direction, gap] = LevelControl::CalculateVector2BetweenEntities(unit, this);
    // The gap only decides whether a unit is moved: those already close stay where they are, which
    // keeps them from being dragged across the boss.
    if (gap > kCloseEnough) PullUnit(*unit, direction * SkillGravitationForce, kPullSeconds);
  }
}

void EntityUnitBossAxe::AxeHit(EntityUnitLogicBase& victim, Collider2D& axe) {
  auto* boss = UnitTriggerHandlers::NearestInParents<EntityUnitBossAxe>(axe.gameObject());
  // Leaves before a key is stored, so contact with an inactive boss does not use up the strike.
  if (boss == nullptr || !boss->IsActiveUnit()) return;
  // emplace fails when the key is already present, which means this axe has struck and its contact
  // has not ended yet.
  if (!victim.dicInnerBlade.emplace(AxeKey(*boss, axe), true).second) return;
  // Held here: the hit may end the battle, which hides the boss and drops its record.
  const std::shared_ptr<BattlingUnit> attributes = boss->entityDataUnit()->UnitData;
  auto [strike, critical] = boss->RollCritical(boss->Damage(), *attributes, victim.Position2D());
  victim.ReceiveDamage(strike, critical, boss);
  // Asked again because the damage just dealt may have hidden the boss.
  if (boss->IsActiveUnit()) boss->PlaySound(attributes->HitSoundID);
}

}  // namespace Corvel
