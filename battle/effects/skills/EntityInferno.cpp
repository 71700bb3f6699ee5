/*
 * Flies a flame along its marker axis until it touches an enemy or leaves the camera view. Contact
 * arrives through the unit's trigger handlers: HitUnit damages the touched unit first, then
 * InfernoHit switches the flame to its burst and spreads the damage. isBoom separates the two
 * phases and stops the flight. Damage can end the battle and hide the flame, so the record is read
 * before damage is dealt and checked again afterwards.
 */
#include "battle/effects/skills/EntityInferno.h"

#include <algorithm>
#include <cmath>

#include "battle/control/LevelControl.h"
#include "battle/units/EntityUnitLogicBase.h"
#include "battle/units/UnitTriggerHandlers.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/ConfigComponent.h"
#include "platform/framework/EntityLogic.h"
#include "platform/physics/Collider2D.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "shell/assets/SoundExtension.h"
#include "shell/entry/GameEntry.h"
#include "shell/util/RandomUtility.h"

namespace Corvel {

CORVEL_REGISTER_ENTITY_LOGIC(EntityInferno)

using namespace Platform;

namespace {

// The flame's collider sits two levels below the entity root ("flame/flame_collider").
constexpr int kColliderDepth = 2;

// Runs during static initialisation. The second handler erases the flame's id from the unit, which
// lets the same flame hit it again after it has left.
[[maybe_unused]] const bool infernoRegistered = UnitTriggerHandlers::Register(
    "Inferno", {[](EntityUnitLogicBase& self, Collider2D& other) { EntityInferno::HitUnit(self, other); },
                [](EntityUnitLogicBase& self, Collider2D& other) {
                  if (auto* flame = UnitTriggerHandlers::NearestInParents<EntityInferno>(other.gameObject()))
                    self.dicInnerInferno.erase(flame->Id());
                }});

// Degrees that turn `from` onto `to`, positive counter-clockwise.
float SignedAngle(Vector2 from, Vector2 to) {
  const float lengths = from.Magnitude() * to.Magnitude();
  // A zero-length vector has no direction; returning 0 avoids the division. The clamp below keeps
  // rounding from pushing the cosine outside acos's range.
  if (lengths < 1e-15f) return 0;
  const float angle = std::acos(std::clamp(Vector2::Dot(from, to) / lengths, -1.0f, 1.0f)) * 57.29578f;
  return from.x * to.y - from.y * to.x > 0 ? angle : -angle;
}

void PlaySound(int soundId) {
  if (GameEntry::Sound != nullptr) SoundExtension::PlaySound(*GameEntry::Sound, soundId);
}

}  // namespace

void EntityInferno::OnInit(const UserData& userData) {
  EntityEffectLogicBase::OnInit(userData);
  flame_ = transform().Find("flame");
  startPoint_ = transform().Find("flame/start_point");
  endPoint_ = transform().Find("flame/end_point");
  flameSpine_ = FindSkeleton("flame/flame_spine");
}

void EntityInferno::OnShow(const UserData& userData) {
  EntityEffectLogicBase::OnShow(userData);
  isBoom = false;
  record_ = AcceptRecord<EntityDataInferno>("show entity with EntityDataInferno failed");
  if (record_ == nullptr) return;
  // Resets the flight size, because a burst in an earlier show leaves the scale at 1.5.
  if (flame_ != nullptr) flame_->SetLocalScale({0.7f, 0.7f, 0.7f});
  const int spread = GameEntry::Config ? GameEntry::Config->GetInt("card_19_shot_angle") : 0;
  // Without a config the spread is 0 and the flame flies straight up.
  angleOffset_ = RandomUtility::RandomInt(-spread, spread);
  Vector2 axis{0, 1};
  if (startPoint_ != nullptr && endPoint_ != nullptr)
    axis = (endPoint_->localPosition() - startPoint_->localPosition()).XY();
  // Turns the drawn axis upright, then adds the random offset: an axis of (1,0) needs +90, and an
  // offset of -10 makes it 80. The axis comes from local positions, so the rotation of an earlier
  // show does not affect it.
  transform().SetLocalEulerAngles({0, 0, SignedAngle(axis, {0, 1}) + static_cast<float>(angleOffset_)});
  transform().SetPosition({record_->BasePos.x, record_->BasePos.y, 0});
  speedUpRate = ShowTimeRate(true);
  if (flameSpine_ != nullptr) {
    flameSpine_->state().ClearTracks();
    flameSpine_->state().SetTimeScale(speedUpRate);
    // "yunshi" loops; only the end of "boom" hides the flame.
    OnAnimationComplete(flameSpine_, [this](TrackEntry& entry) {
      if (entry.name() == "boom") HideSelf();
    });
    if (auto entry = flameSpine_->state().SetAnimation(0, "yunshi", true)) entry->SetMixDuration(0);
  }
  PlaySound(ShowSoundId);
}

void EntityInferno::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  EntityEffectLogicBase::OnUpdate(elapseSeconds, realElapseSeconds);
  // A burst flame stays where it hit while "boom" plays.
  if (Control() == nullptr || IsPause() || isBoom) return;
  Vector3 direction{0, 1, 0};
  if (startPoint_ != nullptr && endPoint_ != nullptr) {
    // World positions already include the rotation set in OnShow, so the flight follows the turned
    // sprite.
    const Vector3 axis = endPoint_->position() - startPoint_->position();
    const float length = axis.Magnitude();
    // Markers that nearly coincide give no direction, so the flame stands still instead of
    // dividing by about zero.
    direction = length <= 1e-5f ? Vector3{} : axis * (1.0f / length);
  }
  // Scaled by the show-time rate: at rate 2 a frame of 0.02 s moves it 3 * 2 * 0.02 = 0.12 units.
  const Vector3 position = transform().position() + direction * (FlightSpeed * speedUpRate * elapseSeconds);
  transform().SetPosition({position.x, position.y, 0});
  if (!Control()->IsPosInCamera(position.XY())) HideSelf();
}

void EntityInferno::InfernoHit(EntityUnitLogicBase* hitUnit) {
  if (Control() == nullptr || hitUnit == nullptr) return;
  isBoom = true;
  if (flame_ != nullptr) flame_->SetLocalScale({1.5f, 1.5f, 1.5f});
  // Replaces the looping animation on track 0; the callback set in OnShow hides the flame when
  // "boom" completes.
  if (flameSpine_ != nullptr) flameSpine_->state().SetAnimation(0, "boom", false);
  // Copies: the area damage may end the battle, which hides this flame and releases its record.
  const BIorF damage = record_->Damage;
  LevelControl& control = *Control();
  const float range = GameEntry::Config ? GameEntry::Config->GetFloat("card_19_range") : 0.0f;
  control.ExplodeOnHit(false, hitUnit->Body(), range, damage);
}

void EntityInferno::HitUnit(EntityUnitLogicBase& unit, Collider2D& flameCollider) {
  auto* flame = UnitTriggerHandlers::OnAncestor<EntityInferno>(flameCollider.gameObject(), kColliderDepth);
  if (flame == nullptr || flame->entityDataInferno() == nullptr || !unit.IsEnemy()) return;
  // A false result means this flame's id is already stored for the unit, so a repeated contact is
  // ignored.
  if (!unit.dicInnerInferno.emplace(flame->Id(), true).second) return;
  const BIorF damage = flame->entityDataInferno()->Damage;
  // Taken first: the damage may kill the unit, and the burst still centres where it stood.
  const int flameId = flame->Id();
  unit.ReceiveDamage(damage, false, nullptr);
  // The id comparison below also covers a flame object that was shown again under a new id during
  // the damage call: its new record would pass the null check alone.
  PlaySound(HitSoundId);
  // The damage may have ended the battle (the flame is hidden then).
  if (flame->entityDataInferno() == nullptr || flame->Id() != flameId) return;
  flame->InfernoHit(&unit);
}

}  // namespace Corvel
