// EntityUnitLogicBase: firing projectiles, the hits that reach the unit through its trigger
// (recognised by the sensor's tag), damage through defence, block and shields, and death with
// its revive roll and the food and coin rewards of a killed enemy.
#include <cmath>

#include "battle/control/LevelControl.h"
#include "battle/effects/EntityBallisticObject.h"
#include "battle/entitydata/EffectMarkData.h"
#include "battle/entitydata/EntityDataBallisticObject.h"
#include "battle/entitydata/EnumEntity.h"
#include "battle/units/AmountRule.h"
#include "battle/units/EntityUnitLogicBase.h"
#include "battle/units/UnitTriggerHandlers.h"
#include "data/modules/DataSkill.h"
#include "data/modules/SkillData.h"
#include "data/player/DataPlayer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/ConfigComponent.h"
#include "platform/framework/EventComponent.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SkeletonRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/Tweens.h"
#include "shell/entry/DataComponent.h"
#include "shell/entry/GameEntry.h"
#include "shell/events/CoinDropEventArgs.h"
#include "shell/events/FoodDropEventArgs.h"
#include "shell/util/NumericalValueUtility.h"

namespace Corvel {

using namespace Platform;
using Data::EffectEntry;
using Data::EnumEffectCalculateType;
using Data::EnumEffectType;

namespace {

constexpr float kHitFlashSeconds = 0.075f;
constexpr float kExtraShotWait = 0.2f;
constexpr int kReviveSound = 2036;
constexpr int kEnemyDeathSound = 2022;
constexpr int kBoss6SkillId = 1006;
const Color kBrickFlash{1.0f, 0.55f, 0.55f, 1.0f};

// The lookup with a default for an absent entry, as the reward formulas use it.
EffectEntry EntryOr(const Data::EffectLayer& layer, EnumEffectType type, EffectEntry fallback) {
  auto it = layer.find(type);
  return it == layer.end() ? fallback : it->second;
}

// Signed angle from up (0, 1) to a direction, positive when up x dir >= 0.
float AngleFromUp(Vector2 direction) {
  const Vector2 up{0, 1};
  float lengths = direction.Magnitude();
  // A zero-length direction would divide by zero below and give NaN, so it counts as straight up.
  if (lengths < 1e-15f) return 0;
  // The clamp matters because rounding can push the cosine just past 1, where acos returns NaN.
  // The factor turns radians into degrees.
  float angle = std::acos(std::clamp(Vector2::Dot(up, direction) / lengths, -1.0f, 1.0f)) * 57.29578f;
  // With up fixed at (0, 1) the cross product is -direction.x, so (-1, 0) gives 90 and (1, 0)
  // gives -90.
  return up.x * direction.y - up.y * direction.x >= 0 ? angle : -angle;
}

void Fire(const void* sender, Framework::GameEventArgs* e) {
  if (GameEntry::Event) GameEntry::Event->Fire(sender, e);
}

// The static's initializer files the handlers under the projectile tag, so nothing has to call a
// setup method. The forget handler is what lets a projectile that has left the unit be considered
// again.
[[maybe_unused]] const bool ballisticRegistered = UnitTriggerHandlers::Register(
    "UnitBallistic", {[](EntityUnitLogicBase& self, Collider2D& other) { self.HitByBallistic(other); },
                      [](EntityUnitLogicBase& self, Collider2D& other) { self.ForgetBallistic(other); }});

}  // namespace

// ---- firing ----

void EntityUnitLogicBase::CreateBallisticEntity(int atkCountNum) {
  // Fires one main shot at once and, on a successful roll, queues extra ones. Nothing happens
  // while the unit is inactive or has no target.
  if (!active_) return;
  EntityUnitLogicBase* target = TargetEntity();
  if (target == nullptr) return;
  const BattlingUnit& unit = *UnitData();

  Vector2 start = Position2D();
  // Count 1 maps to the plain name "bullet_pos", while 2 maps to "bullet_pos2". If the skeleton or
  // the point is absent, the shot starts at the unit's own position.
  const std::string slot = atkCountNum == 1 ? std::string("bullet_pos") : "bullet_pos" + std::to_string(atkCountNum);
  if (unitSpine != nullptr)
    if (auto point = unitSpine->FindPointWorldPosition(slot)) start = point->XY();

  // One shot at the unit's target of the moment; the main shot carries the charged payloads.
  auto fire = [this, start](bool mainShot) {
    // Extra shots run later, so the unit and its target are checked again for each shot. The start
    // point was captured by value and stays where the first shot left, even if the unit has moved
    // since.
    if (!active_) return;
    EntityUnitLogicBase* aim = TargetEntity();
    if (aim == nullptr) return;
    const BattlingUnit& shooter = *UnitData();
    const Vector2 targetPoint = aim->HitPointPosition();
    auto* record = EntityDataBallisticObject::Create(shooter.BallisticEntityId, *entityDataUnit_, Id(), aim->Handle(),
                                                     aim->Id(), start, targetPoint, targetPoint.x - start.x);
    int entityId = shooter.BallisticEntityId;
    if (mainShot) {
      // The ready flags are one-shot: the main shot clears them as it loads the payload, so the
      // extra shots of the same volley go out plain.
      if (bombReady) {
        bombReady = false;
        if (entityId == static_cast<int>(EnumEntity::ballistic_unit_4))
          record->SetHightBoomEntityId(static_cast<int>(EnumEntity::ballistic_unit_4_hight_boom));
        else if (entityId == static_cast<int>(EnumEntity::ballistic_unit_2))
          record->SetHightBoomEntityId(static_cast<int>(EnumEntity::ballistic_unit_2_boom));
        // BombDamage is a percentage of the unit's damage: with damage 40 and BombDamage 150 the
        // bomb gets 60.
        record->SetBombData(shooter.BombArea, damage * BIorF(shooter.BombDamage / 100.0f));
      }
      if (boss6SkillReady) {
        boss6SkillReady = false;
        record->SetBoss6SkillEntityId(static_cast<int>(EnumEntity::ballistic_boss_6_skill));
        record->SetBoss6SkillData(15);
      }
      if (stunReady) {
        stunReady = false;
        record->SetStunData(shooter.StunDuration);
      }
      if (poisonReady) {
        poisonReady = false;
        record->SetPoisonData(shooter.PoisonDamage);
      }
      // The id is read back after the payload setters have run, so if one of them changed the
      // record's id, the projectile is created under that id and not the shooter's plain one.
      entityId = record->EntityId;
    }
    Control()->CreateBallisticEntity(entityId, record);
    if (mainShot) PlaySound(shooter.FireSoundId);
  };

  fire(true);
  // MultishotCount is the number of shots on top of the main one. With a count of 3 they leave
  // 0.2, 0.4 and 0.6 seconds after it, each aimed at the target of that moment.
  if (Roll(unit.MultishotChance) && unit.MultishotCount > 0) {
    SequencePtr sequence = Tweens::Sequence();
    sequence->SetTarget(this);
    for (int i = 0; i < unit.MultishotCount; ++i) {
      sequence->AppendInterval(kExtraShotWait);
      // The callback holds its own copy of the lambda, because the local one is gone by the time
      // the sequence runs.
      sequence->AppendCallback([fire] { fire(false); });
    }
  }
}

void EntityUnitLogicBase::StrikeTargetEntity() {
  EntityUnitLogicBase* target = TargetEntity();
  // The resolved target must still carry the id stored in targetEntityId, otherwise the blow is
  // dropped. The null source passed below means this strike cannot trigger the target's knockback.
  if (target == nullptr || target->Id() != targetEntityId) return;
  target->ReceiveDamage(damage, true, nullptr);
}

// Returns the damage to deal and whether it was critical, so callers can hand both on to
// ReceiveDamage. The position serves just the critical effect.
std::pair<BIorF, bool> EntityUnitLogicBase::RollCritical(const BIorF& baseDamage, const BattlingUnit& attacker,
                                                         Vector2 at) {
  if (!Roll(attacker.CriticalChance)) return {baseDamage, false};
  LevelControl* control = Control();
  if (control != nullptr) control->CreateCriticalStrikeEntity(at);
  // The factor is doubled: base damage 10 with a CriticalFactor of 1.5 becomes 30.
  return {baseDamage * BIorF(2.0f * attacker.CriticalFactor), true};
}

// Spreads part of a strike around the unit that was hit. It takes a body snapshot instead of the
// unit, so it still works when the strike has just removed the target.
void EntityUnitLogicBase::SplashAround(const BattlingUnit& attacker, const UnitBody& targetBody, const BIorF& strike,
                                       const char* rangeKey) {
  LevelControl* control = Control();
  if (control == nullptr || attacker.SplashDamage <= 0) return;
  const float range = GameEntry::Config ? GameEntry::Config->GetFloat(rangeKey) : 0.0f;
  const auto& splash = EntityDataBallisticObject::Unit2Splash();
  // The visual is optional: an attacker without an entry in the splash table still deals its
  // splash damage below.
  if (auto it = splash.find(attacker.EntityId); it != splash.end()) {
    auto* record = EntityDataBoomObject::Create(control, targetBody.centre, Vector3::One() * (range * 1.17f));
    control->CreateBoomEntity(it->second, record);
  }
  // SplashDamage is a percentage of the strike, which already includes a critical: a strike of 50
  // with SplashDamage 30 passes on 15.
  control->ExplodeOnHit(IsEnemy(), targetBody, range, strike * BIorF(attacker.SplashDamage / 100.0f));
}

// ---- hits through the trigger ----

void EntityUnitLogicBase::OnTriggerEnter2D(Collider2D& other) { HandleTrigger(other); }

// Stay goes the same way as enter, so a contact that was refused at first is tried again later.
// Handlers are therefore called repeatedly for one touch and must filter repeats themselves.
void EntityUnitLogicBase::OnTriggerStay2D(Collider2D& other) { HandleTrigger(other); }

void EntityUnitLogicBase::OnTriggerExit2D(Collider2D& other) { ForgetTrigger(other); }

void EntityUnitLogicBase::HandleTrigger(Collider2D& other) {
  // An inactive unit ignores contacts, and so does any unit touched by a solid collider. A tag
  // without a handler falls through silently.
  if (!active_ || !other.isTrigger()) return;
  if (const UnitTriggerHandler* handler = UnitTriggerHandlers::Find(other.tag()); handler && handler->hit)
    handler->hit(*this, other);
}

// Unlike HandleTrigger this does not ask whether the unit is active, so marks are also removed
// when a projectile leaves a unit that has already died.
void EntityUnitLogicBase::ForgetTrigger(Collider2D& other) {
  if (const UnitTriggerHandler* handler = UnitTriggerHandlers::Find(other.tag()); handler && handler->forget)
    handler->forget(*this, other);
}

void EntityUnitLogicBase::ForgetBallistic(Collider2D& other) {
  if (auto* projectile = other.gameObject().GetComponent<EntityBallisticObject>())
    dicInnerBallistic.erase(projectile->Id());
}

// Takes one projectile contact from filter to damage. The order matters: mark the contact, copy
// what is needed from the record, deal the damage, then check that unit and projectile still exist
// before touching them again.
void EntityUnitLogicBase::HitByBallistic(Collider2D& other) {
  auto* projectile = other.gameObject().GetComponent<EntityBallisticObject>();
  if (projectile == nullptr || !projectile->Available()) return;
  EntityDataBallisticObject* shot = projectile->entityDataBallisticObject();
  // Skips the shooter itself, a projectile already spent on some unit, and one this unit has
  // already taken and not yet seen leave.
  if (shot == nullptr || shot->SourceEntityId == Id() || projectile->hasHit ||
      dicInnerBallistic.contains(projectile->Id()))
    return;
  // Both marks are set before any effect runs. The map entry blocks repeats on this unit, while
  // hasHit also stops other units touched by the same projectile.
  dicInnerBallistic[projectile->Id()] = true;
  projectile->hasHit = true;

  if (shot->IsEnemy == IsEnemy()) {
    // A shot of this unit's own side is spent here without damage and without ricochet.
    projectile->BallisticObjectHit(this, false);
    return;
  }
  // Held here: the hit may end the battle, which hides the projectile and drops its record.
  const std::shared_ptr<BattlingUnit> source = shot->SourceUnitData;
  const bool poison = shot->PoisonReady;
  const float poisonRate = shot->PoisonDamageRate;
  // The stun comes before the damage, while the unit is certainly still on the field.
  if (shot->StunReady) InStun(shot->StunDuration);
  // Damage starts from the Attack in the shooter's data, read at impact.
  BIorF hit(source->Attack);
  if (shot->EntityId == static_cast<int>(EnumEntity::ballistic_boss_6_skill)) {
    auto* skills = GameEntry::Data ? GameEntry::Data->GetData<Data::DataSkill>() : nullptr;
    const Data::SkillData* skill = skills ? skills->GetSkillData(kBoss6SkillId) : nullptr;
    // Without the skill table or its entry the hit keeps its plain Attack value.
    if (skill != nullptr) hit = hit * BIorF(skill->DamageMultiple());
  }
  auto [amount, critical] = RollCritical(hit, *source, Position2D());
  PlaySound(source->HitSoundID);
  // Taken before the damage, which may remove this unit. Resolving it afterwards tells whether the
  // same show of this unit is still live.
  const UnitHandle self = Handle();
  LevelControl* control = Control();
  ReceiveDamage(amount, critical, nullptr);
  // Dead units leave the field at once: only a live unit is poisoned.
  if (poison && control && control->FindLiveUnit(self) == this) BePoison(poisonRate);
  // The damage may have hidden the projectile or given it a new record. Comparing the record
  // pointer keeps a reused projectile from being treated as this shot.
  if (!projectile->Available() || projectile->entityDataBallisticObject() != shot) return;
  // The ricochet roll is made while the counter is still -1. On success the count replaces it, so
  // later bounces use up that count without a new roll.
  if (projectile->lastRicochetNum == -1 && Roll(source->RicochetChance)) projectile->lastRicochetNum = source->RicochetCount;
  projectile->BallisticObjectHit(this, true);
}

// ---- damage ----

void EntityUnitLogicBase::ReceiveDamage(const BIorF& damageValue, bool isCritical, EntityUnitLogicBase* sourceEntity) {
  // Where the shown hits end up: reduces the damage, lowers health, then leads to death or to the
  // flash and a possible knockback. A unit already at zero health takes nothing more, so it cannot
  // die twice.
  if (!active_ || AmountRule::AtMostZero(health)) return;
  // Shared ownership keeps the attributes alive while the listener or the death code runs, since
  // either may drop the unit's record.
  const std::shared_ptr<BattlingUnit> attributes = entityDataUnit_->UnitData;
  const BattlingUnit& unit = *attributes;
  BIorF taken = inUnrivaled ? BIorF(0) : damageValue;
  // The percentage goes first, then the flat block, then the shield. Damage 100 with defence 20
  // and block 10 leaves 70, and a ShieldRate of 50 halves that to 35.
  taken = taken * BIorF(1.0f - unit.DefensePercentage / 100.0f) - BIorF(unit.BlockDamage);
  if (hasShield) {
    // A shield lasts for one hit: it is cleared before its reduction is applied.
    hasShield = false;
    if (shieldImg != nullptr) shieldImg->gameObject().SetActive(false);
    taken = taken * BIorF(1.0f - unit.ShieldRate / 100.0f);
  }
  // Block can exceed the damage, and immunity makes the sum negative. Without this floor,
  // subtracting a negative amount would heal the unit.
  if (AmountRule::AtMostZero(taken)) taken = BIorF(0);
  health -= taken;
  if (LevelControl* control = Control(); control && control->damageListener) {
    control->damageListener(*this, taken, isCritical);
    // The listener may have taken this unit off the field, in which case neither death nor flash
    // may follow.
    if (!active_) return;
  }
  if (AmountRule::AtMostZero(health)) {
    UnitDie(isCritical);
    return;
  }
  // A flash already running is not restarted, so rapid hits do not keep extending it.
  if (!inUnrivaled && !isInHit) StartHitFlash();
  SetHealthPreference();

  // Knockback belongs to the unit that was hit: its own chance and force push the attacker away. A
  // KnockbackForce of 2 gives a force of 500.
  if (sourceEntity != nullptr && sourceEntity->IsActiveUnit() && Roll(unit.KnockbackChance)) {
    auto [direction, gap] = LevelControl::CalculateVector2BetweenEntities(this, sourceEntity);
    Knockback(*sourceEntity, direction, 250.0f * unit.KnockbackForce, -1);
  }
}

// Sets isInHit together with its timer. A unit with neither renderer keeps the flag clear, so it
// is not left waiting for a flash to end.
void EntityUnitLogicBase::StartHitFlash() {
  if (unitSpineRenderer != nullptr) {
    isInHit = true;
    inHitLastTime = kHitFlashSeconds;
    unitSpineRenderer->SetMaterialColor("_FillColor", Color::White());
    unitSpineRenderer->SetMaterialFloat("_FillPhase", 0.7f);
  } else if (unitBrickImage != nullptr) {
    // Bricks have no skeleton: their sprite blushes for the same moment instead.
    isInHit = true;
    inHitLastTime = kHitFlashSeconds;
    unitBrickImage->SetColor(kBrickFlash);
  }
}

void EntityUnitLogicBase::Knockback(EntityUnitLogicBase& pushed, Vector2 direction, float force, int markUnitId) {
  // A unit without a body is not moved, but the effect is still shown at this unit's position,
  // turned towards the push.
  if (pushed.rig != nullptr) pushed.rig->AddForce(direction * force);
  if (LevelControl* control = Control())
    control->CreateKnockBackEntity(Position2D(), Vector3{0, 0, AngleFromUp(direction)}, markUnitId);
}

// ---- death ----

void EntityUnitLogicBase::UnitDie(bool dieWithCritical) {
  if (!active_) return;
  const BattlingUnit& unit = *UnitData();
  // A successful roll restores full health and returns early: the unit stays active and on the
  // field, and no reward is paid. The success is not recorded, so a later death rolls again.
  if (Roll(unit.ReviveChance)) {
    health = maxHealth;
    SetHealthPreference();
    if (reviveSpine != nullptr) {
      reviveSpine->gameObject().SetActive(true);
      reviveSpine->state().SetAnimation(0, "fuhuo", false);
    }
    PlaySound(kReviveSound);
    return;
  }
  // The effect and the rewards read this unit's position and health, so removal from the field
  // comes last.
  Pause();
  LevelControl* control = Control();
  control->CreateDeathUnitEntity(HitPointPosition());
  if (IsEnemy()) DropKillRewards(dieWithCritical);
  control->RemoveUnit(Id(), IsEnemy(), false, false);
}

void EntityUnitLogicBase::DropKillRewards(bool dieWithCritical) {
  LevelControl& control = *Control();
  const LevelBattlingData& battle = control.levelBattlingData;
  // Stands for an absent upgrade as a factor of 1, which leaves the reward unchanged.
  const EffectEntry multiOne{1, EnumEffectCalculateType::Multi};
  const Vector2 at = Position2D();

  float meatRate = BattlingUnit::CalculateValue(
      BattlingUnit::CalculateValue(1, EntryOr(battle.workshopEffect, EnumEffectType::CashPerKill, multiOne)),
      EntryOr(battle.cardEffect, EnumEffectType::AllMeat, multiOne));
  // Food scales with the victim's maximum health: 200 health at a rate of 1.5 drops 300.
  Fire(this, FoodDropEventArgs::Create(maxHealth * BIorF(meatRate), at));
  PlaySound(kEnemyDeathSound);

  // Food is paid in every level type, coins just in main line levels.
  if (control.levelInitData.currentLevelType != Data::LevelType::MainLine) return;
  const Data::UserData* user = dataPlayer ? &dataPlayer->userData : nullptr;
  // All factors multiply, so owning both packs gives 3 x 2 = 6 times the coins. Without player
  // data the pack factors stay at 1.
  float coins = BattlingUnit::CalculateValue(1, EntryOr(battle.workshopEffect, EnumEffectType::CoinsPerKill, multiOne)) *
                NumericalValueUtility::EpisodeCrown(control.levelInitData.currentMainLineEpisode) *
                BattlingUnit::CalculateValue(1, EntryOr(battle.cardEffect, EnumEffectType::AllCoin, multiOne)) *
                (user && user->hasBuyedEpicPacks ? 3.0f : 1.0f) * (user && user->hasBuyedStarterPacks ? 2.0f : 1.0f) *
                EntryOr(battle.blessEffect, EnumEffectType::AllCoin, multiOne).value;
  if (dieWithCritical) {
    float bonus = BattlingUnit::CalculateValue(
                      0, EntryOr(battle.cardEffect, EnumEffectType::CriticalCoin, {0, EnumEffectCalculateType::Assignment})) /
                  100.0f;
    // The bonus is a percentage: 10 coins with a CriticalCoin of 50 give an extra of 5 and a total
    // of 15. The drop entity gets the 5, the event below the full 15.
    float extra = coins * bonus;
    coins = coins * (1 + bonus);
    if (bonus != 0) control.CreateCoinDropEntity(at, BIorF(extra));
  }
  Fire(this, CoinDropEventArgs::Create(BIorF(coins), at));
}

}  // namespace Corvel
