/*
 * Places a beam, plays it once and damages the enemies its collider touches. The hit path starts
 * in the unit logic: its trigger handlers, registered here, call HitUnit, which finds the ray from
 * the collider. Each unit keeps the ids of the rays it is inside, and that set prevents repeated
 * damage.
 */
#include "battle/effects/skills/EntityDeathRay.h"

#include "battle/units/EntityUnitLogicBase.h"
#include "battle/units/UnitTriggerHandlers.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/EntityLogic.h"
#include "platform/physics/Collider2D.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "shell/assets/SoundExtension.h"
#include "shell/entry/GameEntry.h"

namespace Corvel {

CORVEL_REGISTER_ENTITY_LOGIC(EntityDeathRay)

using namespace Platform;

namespace {

// The ray's collider sits two levels below the entity root ("ray_spine/ray_collider").
constexpr int kColliderDepth = 2;

// Registration happens during static initialisation, through this constant's initialiser. The
// first handler deals the hit; the second erases the ray's id from the unit, so a unit that leaves
// and comes back can be hit again.
[[maybe_unused]] const bool deathRayRegistered = UnitTriggerHandlers::Register(
    "DeathRay", {[](EntityUnitLogicBase& self, Collider2D& other) { EntityDeathRay::HitUnit(self, other); },
                 [](EntityUnitLogicBase& self, Collider2D& other) {
                   if (auto* ray = UnitTriggerHandlers::NearestInParents<EntityDeathRay>(other.gameObject()))
                     self.dicInnerDeathRay.erase(ray->Id());
                 }});

}  // namespace

void EntityDeathRay::OnInit(const UserData& userData) {
  EntityEffectLogicBase::OnInit(userData);
  rayChild_ = transform().Find("ray_spine");
  raySpine_ = FindSkeleton("ray_spine");
}

void EntityDeathRay::OnShow(const UserData& userData) {
  EntityEffectLogicBase::OnShow(userData);
  record_ = AcceptRecord<EntityDataDeathRay>("show entity with EntityDataDeathRay failed");
  if (record_ == nullptr) return;
  speedUpRate = ShowTimeRate(true);
  const Vector3 childOffset = rayChild_ ? rayChild_->localPosition() : Vector3{};
  // Shifts the root so that the ray child, not the root, lands on BasePos: with BasePos (0,-5) and
  // a child offset of (0,2), an unscaled, unrotated root goes to (0,-7).
  transform().SetPosition({record_->BasePos.x - childOffset.x, record_->BasePos.y - childOffset.y, 0});
  // Played once: the second request at the start would only stack the same sound.
  if (GameEntry::Sound != nullptr) SoundExtension::PlaySound(*GameEntry::Sound, StartSoundId);
  if (raySpine_ == nullptr) {
    HideSelf();
    return;
  }
  raySpine_->state().ClearTracks();
  raySpine_->state().SetTimeScale(speedUpRate);
  OnAnimationComplete(raySpine_, [this](TrackEntry&) { HideSelf(); });
  auto entry = raySpine_->state().SetAnimation(0, "animation", false);
  // Without an entry the completion callback would never run, and the ray would stay on the field.
  if (entry == nullptr) {
    HideSelf();
    return;
  }
  entry->SetMixDuration(0);
}

void EntityDeathRay::HitUnit(EntityUnitLogicBase& unit, Collider2D& rayCollider) {
  auto* ray = UnitTriggerHandlers::OnAncestor<EntityDeathRay>(rayCollider.gameObject(), kColliderDepth);
  // The ray is the player's: its sensor meets enemies only, and an own unit is never its target.
  if (ray == nullptr || ray->entityDataDeathRay() == nullptr || !unit.IsEnemy()) return;
  // emplace reports false when this ray's id is already stored, so further contacts deal nothing
  // until the id is erased.
  if (!unit.dicInnerDeathRay.emplace(ray->Id(), true).second) return;
  unit.ReceiveDamage(ray->entityDataDeathRay()->Damage, false, nullptr);
}

}  // namespace Corvel
