// EntityUnitLogicBase: the logic of every fighting entity: the player's units, the enemies (bricks
// included) and the bosses. It is shown by the battle controller with an EntityDataUnit record,
// registers itself with the controller, and drives every attack through a small state machine
// (Prepare, Anticipation, Strike, Recovery) that animation callbacks advance by three toggles.
// Its per-frame update runs the unit's timers on unit time (its rate times the frame time); the
// physics step turns and walks it (EntityUnitLogicBaseMovement.cpp); hits, damage and death are
// in EntityUnitLogicBaseHits.cpp, status effects and healing in EntityUnitLogicBaseEffects.cpp.
// A unit shown with missing or wrong data does nothing at all until it is hidden.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "battle/control/UnitBody.h"
#include "battle/entitydata/EntityDataUnit.h"
#include "battle/units/IPause.h"
#include "battle/units/UnitHandle.h"
#include "data/modules/EnumEffectType.h"
#include "platform/framework/Fsm.h"
#include "platform/framework/FsmState.h"
#include "platform/physics/IFixedUpdateHandler.h"
#include "platform/physics/ITriggerHandler2D.h"
#include "shell/entities/EntityLogicEx.h"
#include "shell/util/BIorF.h"

namespace Corvel::Platform {
class Transform;
class Rigidbody2D;
class Collider2D;
class SkeletonAnimation;
class SkeletonRenderer;
class SpriteRenderer;
class WorldText;
class TrackEntry;
struct SkeletonEventData;
}  // namespace Corvel::Platform

namespace Corvel::Data {
class DataPlayer;
}

namespace Corvel {

class LevelControl;

class EntityUnitLogicBase : public EntityLogicEx,
                            public IPause,
                            public Platform::IFixedUpdateHandler,
                            public Platform::ITriggerHandler2D {
 public:
  using UnitFsm = Platform::Framework::Fsm<EntityUnitLogicBase>;
  using UnitState = Platform::Framework::FsmState<EntityUnitLogicBase>;

  // Set by animation callbacks or timers, read and cleared by the states.
  struct UnitFsmStateToggles {
    bool Strike2Recovery = false;
    bool Anticipation2Strike = false;
    bool Recovery2Prepare = false;
  };
  // ReleaseSkill: busy with a boss skill; the states do nothing and the unit neither turns nor walks.
  struct UnitAbnormalStates {
    bool ReleaseSkill = false;
  };

  EntityUnitLogicBase();
  ~EntityUnitLogicBase() override;

  // ---- the show record and the handle others hold ----
  ::Corvel::EntityDataUnit* entityDataUnit() const { return entityDataUnit_; }
  // Non-null while the unit is shown with valid data.
  const BattlingUnit* UnitData() const;
  bool IsEnemy() const;
  LevelControl* Control() const;
  UnitHandle Handle() const { return UnitHandle{Id(), showGeneration_}; }
  int ShowGeneration() const { return showGeneration_; }
  // Shown with valid data and not yet hidden.
  bool IsActiveUnit() const { return active_; }

  // ---- framework hooks ----
  void OnInit(const Platform::UserData& userData) override;
  void OnShow(const Platform::UserData& userData) override;
  void OnHide(bool isShutdown, const Platform::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  // ---- IPause ----
  void Pause() override;
  void Resume(float speedUpMulti) override;
  void SpeedUp(float speedUpMulti) override;
  bool IsPause() const { return isPause_; }

  // ---- the kinds' hooks ----
  virtual void UpdateTargetEntity();
  virtual void PlayMove() {}
  virtual void PlayAnticipation();
  virtual void PlayStrike() {}
  virtual void StopStrike() {}
  virtual void ResetStrikeAction() { inStrike = false; }
  virtual void PlayRecovery() {}
  virtual void CreateBallisticEntity(int atkCountNum);
  virtual void StrikeTargetEntity();
  virtual void ReceiveDamage(const BIorF& damageValue, bool isCritical, EntityUnitLogicBase* sourceEntity);
  virtual void BeHealed(const BIorF& healValue);
  virtual void OnUnitEvent(Platform::TrackEntry& trackEntry, const Platform::SkeletonEventData& e);
  virtual void OnUnitAnimationComplete(Platform::TrackEntry& trackEntry);
  virtual void OnReviveAnimationComplete(Platform::TrackEntry& trackEntry);
  virtual void OnSkillPublicAnimationComplete(Platform::TrackEntry& trackEntry);
  virtual void OnHealAnimationComplete(Platform::TrackEntry& trackEntry);
  virtual void OnKnockBackAnimationComplete(Platform::TrackEntry& trackEntry);
  virtual void OnThunderAnimationComplete(Platform::TrackEntry& trackEntry);

  // ---- state machine ----
  void CreateFsm();
  void DestroyFsm();
  UnitFsm* fsm() const { return fsm_; }
  // Type name of the current state ("" without a machine).
  std::string CurrentStateName() const;
  template <typename TState>
  bool InState() const {
    return fsm_ != nullptr && fsm_->currentState() != nullptr && typeid(*fsm_->currentState()) == typeid(TState);
  }
  void CheckTimeSkillExecutor(float dt);

  // ---- health ----
  // float part of health / maxHealth; 0 when the maximum is 0.
  float GetCurrentHealthRate() const;
  const BIorF& Health() const { return health; }
  const BIorF& MaxHealth() const { return maxHealth; }
  const BIorF& Damage() const { return damage; }
  void SetHealthPreference();
  void BossReleaseSkill();

  // ---- movement (the physics step) and triggers ----
  void FixedUpdate() override;
  void OnTriggerEnter2D(Platform::Collider2D& other) override;
  void OnTriggerStay2D(Platform::Collider2D& other) override;
  void OnTriggerExit2D(Platform::Collider2D& other) override;

  // ---- death and status effects ----
  void UnitDie(bool dieWithCritical);
  void InStun(float stunDuration);
  void InTie(float stunDuration);
  void InknockBack(float backDirX, float backDirY, float ForceValue);
  void InUnrivaled(float unrivaledTime);
  void BeSuper(float upgradeRate, float lastTime);
  void HealSelf(float timeDelta);
  void BePoison(float poisonRate);
  void OpenShield();
  void BombReady() { bombReady = true; }
  void StunReady() { stunReady = true; }
  void PoisonReady() { poisonReady = true; }
  void Boss6SkillReady() { boss6SkillReady = true; }
  void TeamHeal();
  void ChangeBattlingEffectValue(Data::EnumEffectType effectType, float oldValue, float newValue);

  // ---- geometry the controller's distance rule reads ----
  // World position of the hit point (the body's centre).
  Platform::Vector2 HitPointPosition() const;
  Platform::Vector2 Position2D() const;
  // The body as the distance rule reads it, now.
  UnitBody Body() const;
  float ignoreBodyDistance = 0;
  bool isBoxCollider2D = false;
  bool isCircleCollider2D = false;
  float circleCollider2DRadius = 0;
  float BoxCollider2DWidth = 0;
  float BoxCollider2DHeight = 0;

  // The current target while it is the same live unit; null otherwise.
  EntityUnitLogicBase* TargetEntity() const;
  void SetTarget(EntityUnitLogicBase* target);
  // Entity id of the target when it was chosen, -1 for none.
  int targetEntityId = -1;

  UnitFsmStateToggles stateToggles;
  UnitAbnormalStates abnormalStates;
  Data::DataPlayer* dataPlayer = nullptr;
  Platform::Rigidbody2D* rig = nullptr;
  Platform::Transform* unitPreference = nullptr;
  Platform::Transform* unitPreferenceCenterBounds = nullptr;
  Platform::Transform* unitCollider = nullptr;
  Platform::SkeletonAnimation* unitSpine = nullptr;
  Platform::SkeletonRenderer* unitSpineRenderer = nullptr;
  Platform::SpriteRenderer* unitBrickImage = nullptr;
  Platform::Transform* unitEffect = nullptr;
  Platform::SpriteRenderer* shieldImg = nullptr;
  Platform::SkeletonAnimation* superSpine = nullptr;
  Platform::SpriteRenderer* unrivaledImg = nullptr;
  Platform::Transform* beHitPoint = nullptr;
  Platform::Transform* startPoint = nullptr;
  Platform::Transform* endPoint = nullptr;
  Platform::Vector2 towards;
  Platform::SkeletonAnimation* healSpine = nullptr;
  Platform::SkeletonAnimation* stunSpine = nullptr;
  Platform::SkeletonAnimation* thunderSpine = nullptr;
  Platform::SkeletonAnimation* reviveSpine = nullptr;
  Platform::SkeletonAnimation* knockBackSpine = nullptr;
  Platform::SkeletonAnimation* bossSkillPublicSpine = nullptr;
  Platform::SkeletonAnimation* autoRecoveHealthAni = nullptr;
  float atkSpeedUpRate = 1;
  float currentSpeed = 0;
  int atkEventCount = 0;
  bool isPlaySkillPublicSpine = false;
  std::map<int, bool> dicInnerBallistic;
  std::map<int, bool> dicInnerDeathRay;
  std::map<int, bool> dicInnerInferno;
  std::map<std::pair<int, std::string>, bool> dicInnerBlade;
  // (remaining seconds, period, action)
  std::vector<std::tuple<float, float, std::function<void()>>> specialEffectCDTimes;
  // (interval, elapsed, action)
  std::vector<std::tuple<float, float, std::function<void()>>> timeSkillExecutor;
  bool hasShield = false;
  bool bombReady = false;
  bool stunReady = false;
  bool poisonReady = false;
  bool boss6SkillReady = false;
  bool inStun = false;
  float stunLastTime = 0;
  bool inTie = false;
  float tieLastTime = 0;
  bool inKnockBack = false;
  float knockBackLastTime = 0;
  bool inUnrivaled = false;
  float unrivaledLastTime = 0;
  bool inSuper = false;
  float superRate = 1;
  float superLastTime = 0;

  float speedUpRate() const { return speedUpRate_; }
  // The gap to the target is within AttackRange (false without a target).
  bool TargetInRange() const;

  // Rolls chance (a percent) out of 10000 on the one random source.
  static bool Roll(float chancePercent);
  // The critical rule of an attacker: damage x 2 x CriticalFactor on a CriticalChance success,
  // with the critical mark at `at`.
  std::pair<BIorF, bool> RollCritical(const BIorF& baseDamage, const BattlingUnit& attacker, Platform::Vector2 at);
  void PlaySound(int soundId) const;
  // A melee splash of this unit (attributes `attacker`, SplashDamage > 0): the Unit2Splash effect
  // at the target's hit point, then strike x SplashDamage / 100 to every other unit of the
  // target's side within the config range `rangeKey`. The target may be dead: it spreads where
  // it stood.
  void SplashAround(const BattlingUnit& attacker, const UnitBody& targetBody, const BIorF& strike,
                    const char* rangeKey);
  // The "UnitBallistic" hit and exit (registered in UnitTriggerHandlers).
  void HitByBallistic(Platform::Collider2D& other);
  void ForgetBallistic(Platform::Collider2D& other);

 protected:
  // The "atk" animation of this unit plays on track 0 with mix 0 and, when asked, the strike
  // ratio AttackSpeed / BaseAttackSpeed; false when the skeleton lacks the animation.
  bool PlayOnTrack0(const std::string& animationName, bool loop, bool strikeRatio, bool onlyIfPresent = false);
  bool HasAnimation(const std::string& animationName) const;
  BIorF damage;
  BIorF maxHealth;

 private:
  void AddFsmState(UnitState* state);
  void StartFsm();
  void SubscribeSpines();
  void UnsubscribeSpines();
  void MeasureBody();
  void StopBody();
  void UpdateDrawingOrder();
  void StartHitFlash();
  // Trigger handling by the collider's tag (UnitTriggerHandlers); unknown tags are ignored.
  void HandleTrigger(Platform::Collider2D& other);
  void ForgetTrigger(Platform::Collider2D& other);
  void DropKillRewards(bool dieWithCritical);
  void Knockback(EntityUnitLogicBase& pushed, Platform::Vector2 direction, float force, int markUnitId);

  ::Corvel::EntityDataUnit* entityDataUnit_ = nullptr;
  UnitFsm* fsm_ = nullptr;
  std::vector<UnitState*> stateList;
  UnitHandle targetEntity;
  BIorF health;
  Platform::WorldText* healthText = nullptr;
  Platform::WorldText* healthTextSpare = nullptr;
  // Each text's "bottom" bar and its "bottom/fill", looked up once.
  struct HealthBarParts {
    Platform::SpriteRenderer* bottom = nullptr;
    Platform::SpriteRenderer* fill = nullptr;
  };
  HealthBarParts healthBars_[2];
  float strikeDuration = 0;
  bool inStrike = false;
  bool isInHit = false;
  float inHitLastTime = 0;
  float speedUpRate_ = 1;
  bool isPause_ = false;
  bool active_ = false;
  int showGeneration_ = 0;
  std::vector<std::pair<Platform::SkeletonAnimation*, int>> spineHandlers_;
  // The multishot sequence of the last firing; killed on hide.
  int shotSequenceGeneration_ = 0;
};

}  // namespace Corvel
