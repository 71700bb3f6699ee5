// EntityUnitLogicBase: show and hide, the per-frame timers, pause, the state machine and health.
#include "battle/units/EntityUnitLogicBase.h"

#include <cmath>

#include "battle/control/LevelControl.h"
#include "battle/units/AmountRule.h"
#include "battle/units/states/UnitAnticipationState.h"
#include "battle/units/states/UnitAttackIntervalState.h"
#include "battle/units/states/UnitPrepareState.h"
#include "battle/units/states/UnitRecoveryState.h"
#include "battle/units/states/UnitStrikeState.h"
#include "data/player/DataPlayer.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/FsmComponent.h"
#include "platform/framework/ReferencePool.h"
#include "platform/framework/SoundComponent.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SkeletonRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/Tweens.h"
#include "shell/assets/SoundExtension.h"
#include "shell/entry/DataComponent.h"
#include "shell/entry/GameEntry.h"
#include "shell/util/IntStringUtility.h"

namespace Corvel {

using namespace Platform;

namespace {

// A missing root, child or component gives null, so a prefab may leave out optional parts as long
// as users of the pointer test it.
template <typename T>
T* ComponentAt(Transform* root, const char* path) {
  if (root == nullptr) return nullptr;
  Transform* child = root->Find(path);
  return child ? child->gameObject().GetComponent<T>() : nullptr;
}

void SetShown(Component* component, bool shown) {
  if (component != nullptr) component->gameObject().SetActive(shown);
}

// Signed angle in degrees that turns `from` onto `to` (0 when either has no length).
float SignedAngle(Vector2 from, Vector2 to) {
  float lengths = from.Magnitude() * to.Magnitude();
  if (lengths < 1e-15f) return 0;
  // Rounding can push the quotient just past 1 or -1, where acos would return NaN.
  float cosine = std::clamp(Vector2::Dot(from, to) / lengths, -1.0f, 1.0f);
  float angle = std::acos(cosine) * 57.29578f;
  // The sign of the cross product gives the direction: from (1, 0) to (0, 1) it is 1, so the
  // result is +90, and the reverse order gives -90.
  return from.x * to.y - from.y * to.x > 0 ? angle : -angle;
}

}  // namespace

EntityUnitLogicBase::EntityUnitLogicBase() {
  speedUpRate_ = 1;
  atkSpeedUpRate = 1;
  superRate = 1;
}

// The handlers capture this, so they must not outlive the object.
EntityUnitLogicBase::~EntityUnitLogicBase() { UnsubscribeSpines(); }

// Null before a successful show and after a hide; a record without attributes is refused in
// OnShow, so an active unit can rely on it.
const BattlingUnit* EntityUnitLogicBase::UnitData() const {
  return entityDataUnit_ ? entityDataUnit_->UnitData.get() : nullptr;
}

bool EntityUnitLogicBase::IsEnemy() const { return entityDataUnit_ != nullptr && entityDataUnit_->IsEnemy; }

LevelControl* EntityUnitLogicBase::Control() const {
  return entityDataUnit_ ? entityDataUnit_->LevelControl : nullptr;
}

void EntityUnitLogicBase::OnInit(const UserData& userData) {
  EntityLogicEx::OnInit(userData);
  stateList.clear();
  stateToggles = UnitFsmStateToggles{};
  abnormalStates = UnitAbnormalStates{};
  dataPlayer = GameEntry::Data ? GameEntry::Data->GetData<Data::DataPlayer>() : nullptr;

  Transform& root = transform();
  unitPreference = root.Find("unit_preference");
  // Two prefab layouts are supported: the body nodes sit directly under unit_preference or one
  // level down in root_point. Finding center_bounds decides the layout for both nodes.
  if (unitPreference != nullptr && unitPreference->Find("center_bounds") != nullptr) {
    unitPreferenceCenterBounds = unitPreference->Find("center_bounds");
    beHitPoint = unitPreference->Find("be_hit_point");
  } else if (unitPreference != nullptr) {
    unitPreferenceCenterBounds = unitPreference->Find("root_point/center_bounds");
    beHitPoint = unitPreference->Find("root_point/be_hit_point");
  }
  unitCollider = root.Find("unit_collider");
  unitSpine = ComponentAt<SkeletonAnimation>(unitPreferenceCenterBounds, "unit");
  unitSpineRenderer = ComponentAt<SkeletonRenderer>(unitPreferenceCenterBounds, "unit");
  // Looked up only without a skeleton renderer, so at most one of the two body pointers is set and
  // the hit tint knows which one to restore.
  unitBrickImage = unitSpineRenderer == nullptr ? ComponentAt<SpriteRenderer>(unitPreferenceCenterBounds, "unit")
                                                : nullptr;
  unitEffect = unitPreferenceCenterBounds ? unitPreferenceCenterBounds->Find("unit_effect") : nullptr;
  if (unitEffect != nullptr) {
    shieldImg = ComponentAt<SpriteRenderer>(unitEffect, "shield_img");
    superSpine = ComponentAt<SkeletonAnimation>(unitEffect, "super_spine");
    unrivaledImg = ComponentAt<SpriteRenderer>(unitEffect, "unrivaled_img");
  }
  healthText = ComponentAt<WorldText>(&root, "health");
  healthTextSpare = ComponentAt<WorldText>(&root, "health_spare");
  WorldText* texts[] = {healthText, healthTextSpare};
  // Bars share their index with the texts, 0 for the main one and 1 for the spare; other loops
  // over both arrays depend on this order.
  for (int i = 0; i < 2; ++i) {
    Transform* text = texts[i] ? &texts[i]->transform() : nullptr;
    healthBars_[i] = {ComponentAt<SpriteRenderer>(text, "bottom"), ComponentAt<SpriteRenderer>(text, "bottom/fill")};
  }
  startPoint = unitPreference ? unitPreference->Find("start_point") : nullptr;
  endPoint = unitPreference ? unitPreference->Find("end_point") : nullptr;
  healSpine = ComponentAt<SkeletonAnimation>(&root, "heal_spine");
  stunSpine = ComponentAt<SkeletonAnimation>(&root, "stun_spine");
  knockBackSpine = ComponentAt<SkeletonAnimation>(&root, "knock_back_spine");
  thunderSpine = ComponentAt<SkeletonAnimation>(&root, "thunder_spine");
  reviveSpine = ComponentAt<SkeletonAnimation>(&root, "revive_spine");
  bossSkillPublicSpine = ComponentAt<SkeletonAnimation>(unitPreferenceCenterBounds, "skill_public_effect_spine");
  autoRecoveHealthAni = ComponentAt<SkeletonAnimation>(&root, "auto_recove_health_spine");
}

// Resets everything a previous show may have left behind, then makes the unit visible to the
// battle as its last step. On a bad record it returns with active_ still false, which is why
// derived versions test IsActiveUnit before doing more.
void EntityUnitLogicBase::OnShow(const UserData& userData) {
  EntityLogicEx::OnShow(userData);
  active_ = false;
  ++showGeneration_;
  // The cast gives null for a missing record and for one of another type, and both end in the
  // error branch below.
  entityDataUnit_ = dynamic_cast<::Corvel::EntityDataUnit*>(m_EntityData);
  if (entityDataUnit_ == nullptr || !entityDataUnit_->UnitData || entityDataUnit_->LevelControl == nullptr) {
    entityDataUnit_ = nullptr;
    Log::Error("Entity enemy '{0}' entity data invaild.", Id());
    return;
  }
  const BattlingUnit& unit = *entityDataUnit_->UnitData;
  LevelControl& control = *entityDataUnit_->LevelControl;

  // Has to come before MeasureBody, which multiplies collider sizes by this scale.
  transform().SetLocalScale({unit.Scale, unit.Scale, 1});

  towards = endPoint && startPoint ? (endPoint->position() - startPoint->position()).XY() : Vector2{};
  const Vector2 reference = entityDataUnit_->IsEnemy ? Vector2{0, -1} : Vector2{0, 1};
  if (unitPreference != nullptr) {
    float angle = SignedAngle(towards, reference);
    Vector3 euler = unitPreference->localEulerAngles();
    unitPreference->SetLocalEulerAngles({euler.x, euler.y, angle});
  }

  Vector3 pivot = unitPreference ? unitPreference->localPosition() : Vector3{};
  Vector3 spawn = entityDataUnit_->Position();
  transform().SetPosition({spawn.x - pivot.x, spawn.y - pivot.y, spawn.z - pivot.z});

  isPause_ = false;
  targetEntity = UnitHandle{};
  targetEntityId = -1;

  // Taken from the controller so that a unit arriving mid-battle moves at the current pace:
  // MoveSpeed 2 at rate 1.5 gives 3.
  speedUpRate_ = control.CurrentUnitRate();
  currentSpeed = unit.MoveSpeed * speedUpRate_;
  atkEventCount = 0;
  isBoxCollider2D = false;
  isCircleCollider2D = false;
  isPlaySkillPublicSpine = false;

  // A contact whose exit was never reported would otherwise survive into this show and block the
  // first hit with the same key.
  dicInnerBallistic.clear();
  dicInnerDeathRay.clear();
  dicInnerInferno.clear();
  dicInnerBlade.clear();
  // Derived classes that add timed skills must do so after this call, or they are cleared here.
  timeSkillExecutor.clear();
  inStrike = false;
  isInHit = false;
  inHitLastTime = 0;
  rig = gameObject().GetComponent<Rigidbody2D>();
  if (rig != nullptr) rig->SetVelocity({});

  damage = BIorF(unit.Attack);
  maxHealth = BIorF(unit.MaxHealth);
  if (entityDataUnit_->IsResurrection) {
    // A revived unit comes back with half its health, 150 of 300, and is unrivaled for the time
    // stored in its record.
    health = maxHealth / BIorF(2);
    InUnrivaled(entityDataUnit_->UnrivaledTime);
  } else {
    health = maxHealth;
    inUnrivaled = false;
    unrivaledLastTime = 0;
    SetShown(unrivaledImg, false);
  }

  // Needs both health and maxHealth, so it follows the branch above.
  SetHealthPreference();
  SetShown(healthText, true);
  SetShown(healthTextSpare, false);

  if (unitSpine != nullptr) {
    unitSpine->state().ClearTracks();
    unitSpine->state().SetTimeScale(speedUpRate_);
  }
  SubscribeSpines();
  for (SkeletonAnimation* spine :
       {reviveSpine, bossSkillPublicSpine, healSpine, knockBackSpine, thunderSpine, stunSpine, autoRecoveHealthAni,
        superSpine})
    SetShown(spine, false);
  SetShown(shieldImg, false);

  MeasureBody();

  specialEffectCDTimes.clear();
  // Each entry holds the time left, the period and the action. The time left starts at the full
  // period, so an effect with a cooldown of 5 first comes after 5 seconds of battle time, and a
  // period of 0 or less turns it off in OnUpdate.
  specialEffectCDTimes.emplace_back(unit.ShieldCD, unit.ShieldCD, [this] { OpenShield(); });
  specialEffectCDTimes.emplace_back(unit.BombCDTime, unit.BombCDTime, [this] { BombReady(); });
  specialEffectCDTimes.emplace_back(unit.StunCD, unit.StunCD, [this] { StunReady(); });
  specialEffectCDTimes.emplace_back(unit.PoisonCD, unit.PoisonCD, [this] { PoisonReady(); });
  specialEffectCDTimes.emplace_back(unit.TeamHealCD, unit.TeamHealCD, [this] { TeamHeal(); });

  // inUnrivaled is left out on purpose, since the resurrection branch above may just have started
  // it.
  inStun = inTie = inKnockBack = inSuper = false;
  stunLastTime = tieLastTime = knockBackLastTime = superLastTime = 0;
  superRate = 1;
  hasShield = bombReady = stunReady = poisonReady = boss6SkillReady = false;
  stateToggles = UnitFsmStateToggles{};
  abnormalStates = UnitAbnormalStates{};

  // Set before the unit enters the lists, so whoever finds it there sees an active unit.
  active_ = true;
  LevelBattlingData& battle = control.levelBattlingData;
  if (entityDataUnit_->IsEnemy) {
    battle.dicEnemyUnits.insert_or_assign(Id(), this);
    // Only records of type Enemy are listed; other enemy-side kinds are kept in dicEnemyUnits
    // alone.
    if (entityDataUnit_->EnemyType == EnemyType::Enemy) battle.dungeonEnemyIdList.push_back(Id());
  } else {
    battle.dicOurUnits.insert_or_assign(Id(), this);
  }
  control.RegisterUnit(this);
}

// Derives the body size from the collider, preferring a box over a circle. Without either, the
// distance is 0 and both shape flags keep the false that OnShow gave them.
void EntityUnitLogicBase::MeasureBody() {
  const Vector3 scale = transform().localScale();
  ignoreBodyDistance = 0;
  if (unitCollider != nullptr) {
    if (auto* box = unitCollider->gameObject().GetComponent<BoxCollider2D>()) {
      // Half the diagonal of a square with this width: width 1 gives 0.707, and a scale of 2
      // applied at the end makes it 1.414. The height does not enter into it.
      ignoreBodyDistance = box->size().x * 0.5f * 1.41421f;
      isBoxCollider2D = true;
      BoxCollider2DWidth = box->size().x * scale.x;
      BoxCollider2DHeight = box->size().y * scale.y;
    } else if (auto* circle = unitCollider->gameObject().GetComponent<CircleCollider2D>()) {
      ignoreBodyDistance = circle->radius();
      isCircleCollider2D = true;
      circleCollider2DRadius = circle->radius() * scale.x;
    }
  }
  ignoreBodyDistance *= scale.x;
}

void EntityUnitLogicBase::SubscribeSpines() {
  // Dropping old handlers first keeps a second call from doubling them, which would count each
  // "atk" event twice.
  UnsubscribeSpines();
  auto onComplete = [this](SkeletonAnimation* spine, void (EntityUnitLogicBase::*handler)(TrackEntry&)) {
    if (spine == nullptr) return;
    // Calling through a member pointer still dispatches virtually, so a derived
    // OnUnitAnimationComplete is the one that runs.
    int id = spine->state().AddCompleteHandler([this, handler](TrackEntry& entry) { (this->*handler)(entry); });
    spineHandlers_.emplace_back(spine, id);
  };
  if (unitSpine != nullptr) {
    int id = unitSpine->state().AddEventHandler(
        [this](TrackEntry& entry, const SkeletonEventData& e) { OnUnitEvent(entry, e); });
    spineHandlers_.emplace_back(unitSpine, id);
    onComplete(unitSpine, &EntityUnitLogicBase::OnUnitAnimationComplete);
  }
  onComplete(reviveSpine, &EntityUnitLogicBase::OnReviveAnimationComplete);
  onComplete(bossSkillPublicSpine, &EntityUnitLogicBase::OnSkillPublicAnimationComplete);
  onComplete(healSpine, &EntityUnitLogicBase::OnHealAnimationComplete);
  onComplete(knockBackSpine, &EntityUnitLogicBase::OnKnockBackAnimationComplete);
  onComplete(thunderSpine, &EntityUnitLogicBase::OnThunderAnimationComplete);
}

void EntityUnitLogicBase::UnsubscribeSpines() {
  for (auto& [spine, id] : spineHandlers_) spine->state().RemoveHandler(id);
  spineHandlers_.clear();
}

// Leaves the battle first, while the record can still tell the controller and the side, and only
// then lets the base hide run and drops the record.
void EntityUnitLogicBase::OnHide(bool isShutdown, const UserData& userData) {
  if (entityDataUnit_ != nullptr && entityDataUnit_->LevelControl != nullptr) {
    // A hidden unit must never stay where queries and hit loops find it.
    LevelControl& control = *entityDataUnit_->LevelControl;
    control.UnregisterUnit(this);
    LevelBattlingData& battle = control.levelBattlingData;
    auto& side = entityDataUnit_->IsEnemy ? battle.dicEnemyUnits : battle.dicOurUnits;
    auto it = side.find(Id());
    // The id may by now belong to another unit, so the entry is erased only if it still points
    // here.
    if (it != side.end() && it->second == this) side.erase(it);
  }
  active_ = false;
  UnsubscribeSpines();
  // Running tweens must stop before the brick image is reset, or they could move or scale it again
  // afterwards.
  Tweens::Kill(TweenKey(this));
  if (unitBrickImage != nullptr) {
    unitBrickImage->transform().SetLocalPosition({0, 0, 0});
    unitBrickImage->transform().SetLocalScale({1, 1, 1});
  }
  EntityLogicEx::OnHide(isShutdown, userData);
  entityDataUnit_ = nullptr;
  targetEntity = UnitHandle{};
  targetEntityId = -1;
}

// Runs the unit's timers in battle time. Nothing advances while the unit is inactive or paused, so
// effects keep their remaining time through a pause.
void EntityUnitLogicBase::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  EntityLogicEx::OnUpdate(elapseSeconds, realElapseSeconds);
  if (!active_ || isPause_) return;
  const BattlingUnit& unit = *UnitData();
  // At rate 2 a 0.02 second frame counts as 0.04, so stuns, cooldowns and strikes all shorten
  // together with the faster movement.
  const float dt = speedUpRate_ * elapseSeconds;

  CheckTimeSkillExecutor(dt);
  if (inStun) {
    stunLastTime -= dt;
    if (stunLastTime <= 0) {
      inStun = false;
      SetShown(stunSpine, false);
    }
  }
  if (inTie) {
    tieLastTime -= dt;
    if (tieLastTime <= 0) inTie = false;
  }
  if (inKnockBack) {
    knockBackLastTime -= dt;
    if (knockBackLastTime <= 0) {
      inKnockBack = false;
      SetShown(knockBackSpine, false);
    }
  }
  UpdateDrawingOrder();
  // Backs up the animation callbacks: when the strike's time is over, Recovery2Prepare is set even
  // if no animation completed.
  if (inStrike) {
    strikeDuration -= dt;
    if (strikeDuration <= 0) {
      inStrike = false;
      stateToggles.Recovery2Prepare = true;
      strikeDuration = 1.0f / unit.AttackSpeed;
    }
  }
  for (auto& [remaining, period, action] : specialEffectCDTimes) {
    if (period <= 0) continue;
    // Overshoot is not carried over: with 0.01 left, a period of 3 and a step of 0.04, the action
    // runs and the full 3 starts again.
    if (remaining - dt <= 0) {
      if (action) action();
      remaining = period;
    } else {
      remaining -= dt;
    }
    // An action may hide this unit, which drops the record that unit refers to, so the rest of the
    // update must not run.
    if (!active_) return;
  }
  if (inUnrivaled) {
    unrivaledLastTime -= dt;
    if (unrivaledLastTime <= 0) {
      inUnrivaled = false;
      SetShown(unrivaledImg, false);
    }
  }
  if (inSuper) {
    superLastTime -= dt;
    if (superLastTime <= 0) {
      inSuper = false;
      superRate = 1;
      // Rebuilt from Attack rather than scaled back, so no rounding builds up over repeated super
      // phases.
      damage = BIorF(unit.Attack);
      SetShown(superSpine, false);
    }
  }
  if (GetCurrentHealthRate() < 1) HealSelf(dt);
  if (isInHit) {
    inHitLastTime -= dt;
    if (inHitLastTime <= 0) {
      isInHit = false;
      if (unitSpineRenderer != nullptr) {
        unitSpineRenderer->SetMaterialColor("_FillColor", Color::White());
        unitSpineRenderer->SetMaterialFloat("_FillPhase", 0);
      } else if (unitBrickImage != nullptr) {
        unitBrickImage->SetColor(Color::White());
      }
    }
  }
}

// Sorts units by height on the screen so that lower ones are drawn in front, with each unit's
// health display just above its own body.
void EntityUnitLogicBase::UpdateDrawingOrder() {
  SpriteRenderer* body = unitSpineRenderer ? static_cast<SpriteRenderer*>(unitSpineRenderer) : unitBrickImage;
  if (body == nullptr) return;
  // A y of 1.5 gives -1500 and a y of -0.25 gives 250, so the second unit is drawn over the first.
  const int order = -static_cast<int>(transform().position().y * 1000.0f);
  body->SetSortingOrder(order);
  WorldText* texts[] = {healthText, healthTextSpare};
  for (int i = 0; i < 2; ++i) {
    if (texts[i] == nullptr) continue;
    // The bar background takes +1, the fill +2 and the text +3, so each covers the one before.
    texts[i]->SetSortingOrder(order + 3);
    if (healthBars_[i].bottom) healthBars_[i].bottom->SetSortingOrder(order + 1);
    if (healthBars_[i].fill) healthBars_[i].fill->SetSortingOrder(order + 2);
  }
}

void EntityUnitLogicBase::CheckTimeSkillExecutor(float dt) {
  for (auto& [interval, elapsed, action] : timeSkillExecutor) {
    elapsed += dt;
    // Time goes on adding up outside Prepare, so an overdue skill fires on the first update that
    // finds the unit in that state, and its interval then starts from zero.
    if (elapsed >= interval && InState<UnitPrepareState>()) {
      if (action) action();
      isPlaySkillPublicSpine = false;
      elapsed = 0;
    }
  }
}

// Overwrites the current rate without saving it, so the caller has to give Resume the rate to
// continue with.
void EntityUnitLogicBase::Pause() {
  isPause_ = true;
  speedUpRate_ = 0;
  currentSpeed = 0;
  if (unitSpine != nullptr) unitSpine->state().SetTimeScale(0);
}

void EntityUnitLogicBase::Resume(float speedUpMulti) {
  isPause_ = false;
  SpeedUp(speedUpMulti);
}

void EntityUnitLogicBase::SpeedUp(float speedUpMulti) {
  speedUpRate_ = speedUpMulti;
  // Computed from MoveSpeed each time, not from the current speed, so repeated calls do not
  // multiply up; with no record the speed is 0.
  currentSpeed = UnitData() ? UnitData()->MoveSpeed * speedUpMulti : 0.0f;
  if (unitSpine != nullptr) unitSpine->state().SetTimeScale(speedUpMulti);
}

void EntityUnitLogicBase::UpdateTargetEntity() {
  const BattlingUnit* unit = UnitData();
  if (unit == nullptr) return;
  // CharacterType 2 passes null, which SetTarget turns into an empty handle and id -1, so an
  // earlier target is dropped as well.
  SetTarget(unit->CharacterType == 2 ? nullptr : Control()->FindNearestEntity(this, IsEnemy()));
}

void EntityUnitLogicBase::SetTarget(EntityUnitLogicBase* target) {
  targetEntity = target ? target->Handle() : UnitHandle{};
  targetEntityId = target ? target->Id() : -1;
}

// Looks the handle up on every call instead of keeping a pointer. The result may be null at any
// time, so callers test it and ask again later.
EntityUnitLogicBase* EntityUnitLogicBase::TargetEntity() const {
  LevelControl* control = Control();
  return control ? control->FindLiveUnit(targetEntity) : nullptr;
}

bool EntityUnitLogicBase::TargetInRange() const {
  EntityUnitLogicBase* target = TargetEntity();
  if (target == nullptr) return false;
  // A distance equal to the range still counts. UnitData() cannot be null here, because a target
  // is found only through a valid record.
  return LevelControl::CalculateVector2BetweenEntities(this, target).second <= UnitData()->AttackRange;
}

void EntityUnitLogicBase::PlayAnticipation() {
  inStrike = true;
  // The time for one attack: AttackSpeed 4 gives 0.25 seconds of battle time. OnUpdate counts it
  // down.
  strikeDuration = 1.0f / UnitData()->AttackSpeed;
}

bool EntityUnitLogicBase::HasAnimation(const std::string& animationName) const {
  return unitSpine != nullptr && unitSpine->skeletonData() != nullptr &&
         unitSpine->skeletonData()->FindAnimation(animationName) != nullptr;
}

// Returns false when nothing was started, which lets callers skip a phase whose animation the
// skeleton lacks. That matters because such a phase would never report completion.
bool EntityUnitLogicBase::PlayOnTrack0(const std::string& animationName, bool loop, bool strikeRatio,
                                       bool onlyIfPresent) {
  if (unitSpine == nullptr || (onlyIfPresent && !HasAnimation(animationName))) return false;
  TrackEntryPtr entry = unitSpine->state().SetAnimation(0, animationName, loop);
  if (!entry) return false;
  // Switches at once, with no blend from the previous animation.
  entry->SetMixDuration(0);
  if (strikeRatio) {
    const BattlingUnit& unit = *UnitData();
    // AttackSpeed 3 on a base of 2 plays at 1.5, on top of the skeleton's own battle rate. A base
    // of 0 or less falls back to normal speed.
    entry->SetTimeScale(unit.BaseAttackSpeed > 0 ? unit.AttackSpeed / unit.BaseAttackSpeed : 1.0f);
  }
  return true;
}

void EntityUnitLogicBase::OnUnitEvent(TrackEntry& trackEntry, const SkeletonEventData& e) {
  if (!active_) return;
  if (e.name == "atk" && trackEntry.name() == "atk") {
    ++atkEventCount;
    CreateBallisticEntity(atkEventCount);
  }
}

// Only raises the toggle for the finished phase and changes no state itself; animations with other
// names are ignored.
void EntityUnitLogicBase::OnUnitAnimationComplete(TrackEntry& trackEntry) {
  if (!active_) return;
  const std::string& name = trackEntry.name();
  if (name == "atk")
    stateToggles.Strike2Recovery = true;
  else if (name == "anticipation")
    stateToggles.Anticipation2Strike = true;
  else if (name == "recovery")
    stateToggles.Recovery2Prepare = true;
}

void EntityUnitLogicBase::OnReviveAnimationComplete(TrackEntry&) { SetShown(reviveSpine, false); }
void EntityUnitLogicBase::OnSkillPublicAnimationComplete(TrackEntry&) { SetShown(bossSkillPublicSpine, false); }
void EntityUnitLogicBase::OnHealAnimationComplete(TrackEntry&) { SetShown(healSpine, false); }
void EntityUnitLogicBase::OnKnockBackAnimationComplete(TrackEntry&) { SetShown(knockBackSpine, false); }
void EntityUnitLogicBase::OnThunderAnimationComplete(TrackEntry&) { SetShown(thunderSpine, false); }

void EntityUnitLogicBase::AddFsmState(UnitState* state) { stateList.push_back(state); }

void EntityUnitLogicBase::CreateFsm() {
  // Needs a successful base OnShow first, and does nothing while a machine exists, so a repeated
  // call cannot add the states twice.
  if (!active_ || fsm_ != nullptr || GameEntry::Fsm == nullptr) return;
  AddFsmState(UnitPrepareState::Create());
  AddFsmState(UnitAnticipationState::Create());
  AddFsmState(UnitStrikeState::Create());
  AddFsmState(UnitRecoveryState::Create());
  AddFsmState(UnitAttackIntervalState::Create());
  fsm_ = GameEntry::Fsm->CreateFsm<EntityUnitLogicBase>(gameObject().name(), this, stateList);
  StartFsm();
}

void EntityUnitLogicBase::StartFsm() {
  if (fsm_ != nullptr) fsm_->Start<UnitPrepareState>();
}

void EntityUnitLogicBase::DestroyFsm() {
  // The machine goes before its states, since it was built on them and must not be left holding
  // released objects.
  if (fsm_ != nullptr && GameEntry::Fsm != nullptr) GameEntry::Fsm->DestroyFsm(fsm_);
  for (UnitState* state : stateList) Framework::ReferencePool::Release(state);
  stateList.clear();
  // Cleared so that CreateFsm can build a new machine on the next show.
  fsm_ = nullptr;
}

std::string EntityUnitLogicBase::CurrentStateName() const {
  if (fsm_ == nullptr || fsm_->currentState() == nullptr) return {};
  const UnitState* state = fsm_->currentState();
  // Compares exact types, so a class derived from one of these states would fall through to the
  // last name.
  if (typeid(*state) == typeid(UnitPrepareState)) return "Prepare";
  if (typeid(*state) == typeid(UnitAnticipationState)) return "Anticipation";
  if (typeid(*state) == typeid(UnitStrikeState)) return "Strike";
  if (typeid(*state) == typeid(UnitRecoveryState)) return "Recovery";
  return "AttackInterval";
}

float EntityUnitLogicBase::GetCurrentHealthRate() const { return AmountRule::Rate(health, maxHealth); }

void EntityUnitLogicBase::SetHealthPreference() {
  const std::string text = IntStringUtility::BIorFToString3WithoutFloat(health);
  // Keeps the fill between empty and full: health 50 of 200 scales it to 0.25, and health below
  // zero gives 0, not a mirrored bar.
  const float rate = std::clamp(GetCurrentHealthRate(), 0.0f, 1.0f);
  WorldText* texts[] = {healthText, healthTextSpare};
  for (int i = 0; i < 2; ++i) {
    if (texts[i] == nullptr) continue;
    texts[i]->SetText(text);
    if (SpriteRenderer* fill = healthBars_[i].fill) {
      Vector3 scale = fill->transform().localScale();
      fill->transform().SetLocalScale({rate, scale.y, scale.z});
    }
  }
}

void EntityUnitLogicBase::BossReleaseSkill() {
  if (bossSkillPublicSpine == nullptr) return;
  SetShown(bossSkillPublicSpine, true);
  bossSkillPublicSpine->state().SetAnimation(0, "effect", false);
}

Vector2 EntityUnitLogicBase::HitPointPosition() const {
  // Prefabs without a be_hit_point node are hit at their root position.
  return (beHitPoint ? beHitPoint->position() : transform().position()).XY();
}

UnitBody EntityUnitLogicBase::Body() const {
  return UnitBody{.entityId = Id(),
                  .centre = HitPointPosition(),
                  .ignoreBodyDistance = ignoreBodyDistance,
                  .isCircle = isCircleCollider2D,
                  .isBox = isBoxCollider2D,
                  .boxWidth = BoxCollider2DWidth,
                  .boxHeight = BoxCollider2DHeight};
}

Vector2 EntityUnitLogicBase::Position2D() const { return transform().position().XY(); }

bool EntityUnitLogicBase::Roll(float chancePercent) {
  int roll = Random::Instance().Range(1, 10001);
  // Works in hundredths of a percent: a chance of 12.5 accepts rolls up to 1250. Rolls start at 1,
  // so a chance of 0 never succeeds.
  return static_cast<float>(roll) <= chancePercent * 100.0f;
}

void EntityUnitLogicBase::PlaySound(int soundId) const {
  // An id of 0 or less means silence, so callers can pass a unit's sound id unchecked.
  if (GameEntry::Sound != nullptr && soundId > 0) SoundExtension::PlaySound(*GameEntry::Sound, soundId);
}

}  // namespace Corvel
