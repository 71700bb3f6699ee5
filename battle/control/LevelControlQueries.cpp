// LevelControl: the targeting and area queries with their tie-breaks, area damage and team heals,
// and the distance rule between bodies. Read-only queries walk the side's insertion-ordered store
// directly; loops that damage or heal take handles first and resolve each one again, and stop
// once the level has changed under them.
#include "battle/control/LevelControl.h"
#include "battle/control/LevelManager.h"
#include "battle/effects/EntityBallisticObject.h"
#include "battle/units/EntityUnitLogicBase.h"
#include "platform/engine/Screen.h"
#include "platform/physics/Physics2D.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "shell/util/TypeUtility.h"

namespace Corvel {

using namespace Platform;

namespace {

// The common filter of the queries here: a unit that is null or no longer active cannot be picked,
// hit or healed.
bool Selectable(const EntityUnitLogicBase* unit) { return unit != nullptr && unit->IsActiveUnit(); }

// Takes handles instead of pointers because damage or healing may remove units from the store. The
// caller resolves each handle just before use and so passes over units that have gone in the
// meantime.
std::vector<UnitHandle> HandlesOf(const UnitMap& side) {
  std::vector<UnitHandle> handles;
  handles.reserve(side.size());
  for (const auto& [id, unit] : side)
    if (Selectable(unit)) handles.push_back(unit->Handle());
  return handles;
}

}  // namespace

std::pair<Vector2, float> LevelControl::CalculateVector2BetweenEntities(const EntityUnitLogicBase* source,
                                                                       const EntityUnitLogicBase* target) {
  // A missing body gives a zero direction and a distance of 0, which looks the same as touching.
  // Callers that care about the difference have to test for null themselves.
  if (source == nullptr || target == nullptr) return {{}, 0.0f};
  return UnitBody::Between(source->Body(), target->Body());
}

std::pair<Vector2, float> LevelControl::CalculateVector2BetweenEntities(const EntityBallisticObject* source,
                                                                       const EntityUnitLogicBase* target) {
  if (source == nullptr || target == nullptr) return {{}, 0.0f};
  return UnitBody::Between(source->Body(), target->Body());
}

float LevelControl::Collision(float ox, float oy, float w, float h, float r) { return UnitBody::Collision(ox, oy, w, h, r); }

// Scales the screen point to the range 0 to 1 on both axes; a point exactly on the border counts
// as visible.
bool LevelControl::IsPosInCamera(Vector2 pos) {
  Camera* camera = Camera::main();
  const Screen& screen = Screen::Current();
  // Without a camera or a usable screen size nothing can be ruled out, so the position counts as
  // visible.
  if (camera == nullptr || screen.width() <= 0 || screen.height() <= 0) return true;
  Vector3 point = camera->WorldToScreenPoint({pos.x, pos.y, 0});
  const float vx = point.x / static_cast<float>(screen.width());
  const float vy = point.y / static_cast<float>(screen.height());
  return vx >= 0 && vx <= 1 && vy >= 0 && vy <= 1;
}

Transform* LevelControl::GetDefaultTargetPoint() const {
  return levelManager ? levelManager->GetDefaultTargetPoint() : nullptr;
}

// Returns the active units of one side with a search index over their bodies. The index is shared
// by the queries of one physics step and rebuilt on a new step or placement epoch. The result
// refers to a stored snapshot with plain pointers, so it should not be kept beyond the current
// query.
const LevelControl::SideSnapshot& LevelControl::SideOf(bool enemySide) const {
  SideSnapshot& snapshot = enemySide ? enemySnapshot_ : ownSnapshot_;
  const int step = Physics2D::Instance().stepCount();
  if (snapshot.physicsStep == step && snapshot.placementEpoch == placementEpoch_) return snapshot;
  const UnitMap& side = enemySide ? levelBattlingData.dicEnemyUnits : levelBattlingData.dicOurUnits;
  std::vector<UnitSideIndex::Candidate> candidates;
  candidates.reserve(side.size());
  snapshot.units.clear();
  int order = 0;
  for (const auto& [id, unit] : side) {
    // Counted before the filter, so the order number reflects the unit's place in the whole store,
    // including inactive units.
    ++order;
    if (!Selectable(unit)) continue;
    // Candidates and units are filled in step, so a position found in the index is also the
    // position in snapshot.units. Adding to one without the other would return the wrong unit.
    candidates.push_back({unit->Body(), order});
    snapshot.units.push_back(unit);
  }
  snapshot.index.Build(std::move(candidates));
  // Both stamps are set after the rebuild; a change of either one makes the next call build again.
  snapshot.physicsStep = step;
  snapshot.placementEpoch = placementEpoch_;
  return snapshot;
}

EntityUnitLogicBase* LevelControl::FindNearestEntity(const EntityUnitLogicBase* sourceEntity, bool IsEnemy) const {
  if (sourceEntity == nullptr) return nullptr;
  // Own units hunt enemies; enemies hunt own units. The first of equal gaps stays.
  const SideSnapshot& side = SideOf(!IsEnemy);
  // The source's id goes along with its body. A negative result means that no target was found.
  const int found = side.index.Nearest(sourceEntity->Body(), sourceEntity->Id());
  return found < 0 ? nullptr : side.units[static_cast<std::size_t>(found)];
}

// Looks for a hurt unit on the side named by IsEnemy, not the opposing side as FindNearestEntity
// does. A hurt unit within AttackRange goes before a worse one outside: with range 3, a unit at
// 60% health and gap 2 is chosen over one at 20% and gap 5.
EntityUnitLogicBase* LevelControl::FindLowestHealthEntity(const EntityUnitLogicBase* sourceEntity, bool IsEnemy) const {
  if (sourceEntity == nullptr || sourceEntity->UnitData() == nullptr) return nullptr;
  const UnitMap& side = IsEnemy ? levelBattlingData.dicEnemyUnits : levelBattlingData.dicOurUnits;
  const UnitBody source = sourceEntity->Body();
  const float range = sourceEntity->UnitData()->AttackRange;
  EntityUnitLogicBase* inRange = nullptr;
  float inRangeRate = 0;
  EntityUnitLogicBase* overall = nullptr;
  float overallRate = 0;
  for (const auto& [id, unit] : side) {
    if (!Selectable(unit)) continue;
    const float rate = unit->GetCurrentHealthRate();
    // Units at full health are passed over, so the result is null when nobody needs healing.
    if (rate >= 1) continue;
    // On equal rates the later candidate wins.
    if (overall == nullptr || rate <= overallRate) {
      overall = unit;
      overallRate = rate;
    }
    if (UnitBody::Between(source, unit->Body()).second <= range && (inRange == nullptr || rate <= inRangeRate)) {
      inRange = unit;
      inRangeRate = rate;
    }
  }
  return inRange != nullptr ? inRange : overall;
}

// IsEnemy names the side of the attacker, so the opposing units are searched.
std::vector<EntityUnitLogicBase*> LevelControl::FindRangeEntity(Vector2 centerPos, float explodeSize, bool IsEnemy) const {
  const UnitMap& side = IsEnemy ? levelBattlingData.dicOurUnits : levelBattlingData.dicEnemyUnits;
  std::vector<EntityUnitLogicBase*> found;
  for (const auto& [id, unit] : side) {
    if (!Selectable(unit)) continue;
    // The unit's own body radius extends the reach: with a size of 2, a hit point 2.4 away and an
    // ignoreBodyDistance of 0.5 gives 1.9 and counts as hit.
    if (explodeSize >= Vector2::Distance(centerPos, unit->HitPointPosition()) - unit->ignoreBodyDistance)
      found.push_back(unit);
  }
  return found;
}

// Draws up to the given count at random from the player's active units. They are copied to a
// separate map first, so inactive units do not use up draws.
std::vector<EntityUnitLogicBase*> LevelControl::FindTenEntity(int count) const {
  UnitMap live;
  for (const auto& [id, unit] : levelBattlingData.dicOurUnits)
    if (Selectable(unit)) live.insert({id, unit});
  std::vector<EntityUnitLogicBase*> picked;
  for (const auto& [id, unit] : TypeUtility::RandomValues(live, count)) picked.push_back(unit);
  return picked;
}

void LevelControl::ExplodeOnHit(bool fromEnemy, const EntityUnitLogicBase* centerEntity, float explodeSize,
                                const BIorF& damage) {
  if (centerEntity == nullptr) return;
  ExplodeOnHit(fromEnemy, centerEntity->Body(), explodeSize, damage);
}

// Damages the side opposing the source around a body. It works from the body's values alone, so
// the centre need not be a live unit at this point.
void LevelControl::ExplodeOnHit(bool fromEnemy, const UnitBody& center, float explodeSize, const BIorF& damage) {
  const UnitMap& side = fromEnemy ? levelBattlingData.dicOurUnits : levelBattlingData.dicEnemyUnits;
  const int generation = levelGeneration_;
  for (const UnitHandle& handle : HandlesOf(side)) {
    // One hit can end or reload the level. The remaining handles then belong to the old battle,
    // and the loop stops.
    if (levelGeneration_ != generation) return;
    EntityUnitLogicBase* target = FindLiveUnit(handle);
    // The centre unit takes no splash damage from its own explosion.
    if (target == nullptr || target->Id() == center.entityId) continue;
    // The centre's ignoreBodyDistance is added to the gap, which shortens the reach: a gap of 1.2
    // plus 0.5 lies outside a size of 1.5.
    if (UnitBody::Between(center, target->Body()).second + center.ignoreBodyDistance <= explodeSize)
      target->ReceiveDamage(damage, false, nullptr);
  }
}

// Same handling for a bare position. There is no centre unit to leave out, and the distance is
// measured to the hit point less the target's body, by the same rule as in FindRangeEntity.
void LevelControl::ExplodeOnHit(bool sourceIsEnemy, Vector2 centerPos, float explodeSize, const BIorF& damage) {
  const UnitMap& side = sourceIsEnemy ? levelBattlingData.dicOurUnits : levelBattlingData.dicEnemyUnits;
  const int generation = levelGeneration_;
  for (const UnitHandle& handle : HandlesOf(side)) {
    if (levelGeneration_ != generation) return;
    EntityUnitLogicBase* target = FindLiveUnit(handle);
    if (target == nullptr) continue;
    if (explodeSize >= Vector2::Distance(centerPos, target->HitPointPosition()) - target->ignoreBodyDistance)
      target->ReceiveDamage(damage, false, nullptr);
  }
}

// Here isEnemy names the side that is healed. The loop takes the same precautions as the damage
// loops, since a heal may also change the store or the level.
void LevelControl::HealAllTeam(bool isEnemy, const BIorF& healPower) {
  const UnitMap& side = isEnemy ? levelBattlingData.dicEnemyUnits : levelBattlingData.dicOurUnits;
  const int generation = levelGeneration_;
  for (const UnitHandle& handle : HandlesOf(side)) {
    if (levelGeneration_ != generation) return;
    if (EntityUnitLogicBase* unit = FindLiveUnit(handle)) unit->BeHealed(healPower);
  }
}

}  // namespace Corvel
