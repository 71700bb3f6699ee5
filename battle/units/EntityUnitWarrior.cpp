#include "battle/units/EntityUnitWarrior.h"

#include "battle/control/LevelControl.h"
#include "battle/entitydata/EffectMarkData.h"
#include "battle/entitydata/EntityDataBallisticObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/ConfigComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/EntityLogic.h"
#include "platform/skeleton/TrackEntry.h"
#include "shell/entry/GameEntry.h"

namespace Corvel {

CORVEL_REGISTER_ENTITY_LOGIC(EntityUnitWarrior)

using namespace Platform;

void EntityUnitWarrior::OnInit(const UserData& userData) { EntityUnitLogicBase::OnInit(userData); }

void EntityUnitWarrior::OnShow(const UserData& userData) {
  EntityUnitLogicBase::OnShow(userData);
  if (!IsActiveUnit()) return;
  gameObject().SetActive(true);
  CreateFsm();
}

void EntityUnitWarrior::OnHide(bool isShutdown, const UserData& userData) {
  EntityUnitLogicBase::OnHide(isShutdown, userData);
  DestroyFsm();
}

void EntityUnitWarrior::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  EntityUnitLogicBase::OnUpdate(elapseSeconds, realElapseSeconds);
}

void EntityUnitWarrior::PlayMove() { PlayOnTrack0("move", true, false); }

void EntityUnitWarrior::PlayAnticipation() {
  EntityUnitLogicBase::PlayAnticipation();
  if (!PlayOnTrack0("anticipation", false, true, true)) stateToggles.Anticipation2Strike = true;
}

void EntityUnitWarrior::PlayStrike() {
  PlayOnTrack0("atk", false, true);
  if (!IsEnemy()) Control()->AddAttackCount(UnitData()->UnitId);
  PlaySound(UnitData()->FireSoundId);
}

void EntityUnitWarrior::StopStrike() { PlayOnTrack0("move", true, false); }

void EntityUnitWarrior::PlayRecovery() { PlayOnTrack0("recovery", false, true, true); }

void EntityUnitWarrior::OnUnitEvent(TrackEntry& trackEntry, const SkeletonEventData& e) {
  if (!IsActiveUnit()) return;
  if (e.name != "atk" || trackEntry.name() != "atk") return;
  ++atkEventCount;
  StrikeTargetEntity();
}

void EntityUnitWarrior::OnUnitAnimationComplete(TrackEntry& trackEntry) {
  EntityUnitLogicBase::OnUnitAnimationComplete(trackEntry);
}

void EntityUnitWarrior::StrikeTargetEntity() {
  EntityUnitLogicBase* target = TargetEntity();
  if (target == nullptr || target->Id() != targetEntityId) return;
  const BattlingUnit& unit = *UnitData();
  if (stunReady) {
    stunReady = false;
    target->InStun(unit.StunDuration);
  }
  auto [strike, critical] = RollCritical(damage, unit, target->Position2D());
  PlaySound(unit.HitSoundID);
  const UnitBody targetBody = target->Body();
  target->ReceiveDamage(strike, critical, this);
  // The state machine only asks whether any event came; the strike counts on top of it.
  ++atkEventCount;
  if (unit.SplashDamage <= 0 || !IsActiveUnit()) return;
  const float range = GameEntry::Config ? GameEntry::Config->GetFloat("research_unit_1_splash_range") : 0.0f;
  const auto& splash = EntityDataBallisticObject::Unit2Splash();
  if (auto it = splash.find(unit.EntityId); it != splash.end()) {
    auto* record = EntityDataBoomObject::Create(Control(), targetBody.centre, Vector3::One() * (range * 1.17f));
    Control()->CreateBoomEntity(it->second, record);
  }
  // The target may have died from the strike; the splash still spreads around where it stood.
  Control()->ExplodeOnHit(IsEnemy(), targetBody, range, strike * BIorF(unit.SplashDamage / 100.0f));
}

}  // namespace Corvel
