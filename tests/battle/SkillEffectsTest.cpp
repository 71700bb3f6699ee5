// The card-skill effects that deal damage: the death ray (placed under our base, each enemy in
// it hurt once, own units never, its animation untouched by pause) and the inferno flames (five
// fanned out, flying until they leave the view or burst on an enemy with area damage).
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "battle/effects/skills/EntityDeathRay.h"
#include "battle/effects/skills/EntityInferno.h"
#include "battle/entitydata/EnumEntity.h"
#include "battle/units/EntityUnitLogicBase.h"
#include "platform/engine/Transform.h"
#include "platform/framework/Entity.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "shell/entities/EntityLoader.h"
#include "tests/battle/BattleRig.h"

namespace Corvel {
namespace {

using Data::EnumCard;
using Data::EnumEffectCalculateType;
using Data::EnumEffectType;
using Testing::BattleRig;

// Goes through the loader's entities and keeps those whose logic is a T. The order is that of the
// loader's container, so callers index the result only where one entity is expected or where any
// will do. The pointers are borrowed from the loader.
template <typename T>
std::vector<T*> Shown(BattleRig& rig) {
  std::vector<T*> found;
  for (const auto& [serial, entity] : rig.control().entityLoader->GetAllEntities())
    if (auto* logic = dynamic_cast<T*>(entity->Logic())) found.push_back(logic);
  return found;
}

// Gives the card a cooldown of 99 attacks and then counts 99 at once, so that it comes due without
// a fight. A failing ASSERT here returns from this helper only; the calling test goes on and fails
// at its own check for the effect.
void RunCard(BattleRig& rig, EnumCard card) {
  ASSERT_TRUE(rig.control().AddCardCooldown(card, 1, {1, 1}, {99}));
  rig.control().AddAttackCount(99);
}

float HealthOf(const EntityUnitLogicBase* unit) { return unit->Health().f; }

TEST(DeathRay, StandsUnderOurBaseAndHurtsEachEnemyInsideOnceAndOwnUnitsNever) {
  BattleRig rig;
  rig.EmptyField();
  // The value is in percent, so 50 makes the ray deal half of the attack it is based on.
  rig.control().levelBattlingData.cardEffect[EnumEffectType::DeathRay] = {50, EnumEffectCalculateType::Multi};
  EntityUnitLogicBase* own = rig.SpawnOwn(1, {0, -1});
  EntityUnitLogicBase* inside = rig.SpawnEnemy(1, {0, 1});
  EntityUnitLogicBase* outside = rig.SpawnEnemy(1, {3, 1});
  ASSERT_NE(own, nullptr);
  ASSERT_NE(inside, nullptr);
  ASSERT_NE(outside, nullptr);
  own->InStun(100);  // it stands inside the ray and strikes nobody
  // Health is read before the card runs, so each later difference covers the ray's whole life.
  const float ownBefore = HealthOf(own), insideBefore = HealthOf(inside), outsideBefore = HealthOf(outside);

  RunCard(rig, EnumCard::DeathRay);
  // The result of the wait is not checked; if no ray appears within the limit, the size assertion
  // below fails instead.
  rig.RunUntil([&] { return !Shown<EntityDeathRay>(rig).empty(); }, 5);
  auto rays = Shown<EntityDeathRay>(rig);
  ASSERT_EQ(rays.size(), 1u);
  EntityDeathRay* ray = rays[0];
  ASSERT_NE(ray->entityDataDeathRay(), nullptr);
  // Damage and base position are copied while the ray is shown, because the comparison of the
  // losses comes after it has been hidden.
  const float damage = ray->entityDataDeathRay()->Damage.f;
  EXPECT_GT(damage, 0);
  const Platform::Vector2 base = ray->entityDataDeathRay()->BasePos;
  // It is the child ray_spine that is moved to the base position, so the check looks at its world
  // position and not at the root's.
  EXPECT_NEAR(ray->transform().Find("ray_spine")->position().x, base.x, 1e-4f);
  EXPECT_NEAR(ray->transform().Find("ray_spine")->position().y, base.y, 1e-4f);
  EXPECT_EQ(ray->raySpine()->state().GetCurrent(0)->name(), "animation");

  rig.RunUntil([&] { return Shown<EntityDeathRay>(rig).empty(); }, 600);
  EXPECT_TRUE(Shown<EntityDeathRay>(rig).empty()) << "hidden when its animation completes";
  // A second hit would double this difference. The earlier check that damage is above zero keeps
  // the comparison from passing with no hit at all.
  EXPECT_NEAR(insideBefore - HealthOf(inside), damage, 1e-3f) << "once while inside";
  EXPECT_FLOAT_EQ(HealthOf(outside), outsideBefore);
  EXPECT_FLOAT_EQ(HealthOf(own), ownBefore);
}

TEST(DeathRay, DamageIsUnitOnesAttackScaledByTheCardInPercent) {
  BattleRig rig;
  rig.EmptyField();
  rig.control().levelBattlingData.cardEffect[EnumEffectType::DeathRay] = {300, EnumEffectCalculateType::Multi};
  EntityUnitLogicBase* unit1 = rig.SpawnOwn(1, {-3, -6});
  ASSERT_NE(unit1, nullptr);
  const float attack = BattleRig::Attributes(*unit1).Attack;
  RunCard(rig, EnumCard::DeathRay);
  rig.RunUntil([&] { return !Shown<EntityDeathRay>(rig).empty(); }, 5);
  ASSERT_EQ(Shown<EntityDeathRay>(rig).size(), 1u);
  // 300 percent of the attack is attack x 300 / 100, three times the value read from unit 1.
  EXPECT_NEAR(Shown<EntityDeathRay>(rig)[0]->entityDataDeathRay()->Damage.f, attack * 3, 1e-3f);
}

TEST(DeathRay, PauseLeavesTheBeamsAnimationRunning) {
  BattleRig rig;
  rig.EmptyField();
  RunCard(rig, EnumCard::DeathRay);
  rig.RunUntil([&] { return !Shown<EntityDeathRay>(rig).empty(); }, 5);
  ASSERT_EQ(Shown<EntityDeathRay>(rig).size(), 1u);
  rig.control().Pause();
  EXPECT_TRUE(Shown<EntityDeathRay>(rig)[0]->IsPause());
  // The ray leaves when its animation completes, so a frozen animation would keep it shown up to
  // the limit. Here it must vanish while the battle is still paused, unlike the marks and the
  // flames, which stop.
  rig.RunUntil([&] { return Shown<EntityDeathRay>(rig).empty(); }, 600);
  EXPECT_TRUE(Shown<EntityDeathRay>(rig).empty());
}

TEST(Inferno, FiveFlamesFanOutFromOurBaseAndLeaveTheViewWithoutBursting) {
  BattleRig rig;
  rig.EmptyField();
  RunCard(rig, EnumCard::Inferno);
  // The wait is for all five, so flames that appear in different frames are still gathered
  // together.
  rig.RunUntil([&] { return Shown<EntityInferno>(rig).size() == 5; }, 5);
  auto flames = Shown<EntityInferno>(rig);
  ASSERT_EQ(flames.size(), 5u);
  std::set<int> offsets;
  for (EntityInferno* flame : flames) {
    EXPECT_GE(flame->angleOffset(), -15);
    EXPECT_LT(flame->angleOffset(), 15);
    offsets.insert(flame->angleOffset());
    // The flame's axis points up, so its turn is the offset alone.
    EXPECT_NEAR(flame->transform().localEulerAngles().z, static_cast<float>(flame->angleOffset()), 1e-3f);
    EXPECT_EQ(flame->flameSpine()->state().GetCurrent(0)->name(), "yunshi");
  }
  // Two flames may draw the same whole number from -15 to 14, so only more than one distinct value
  // is required, not five.
  EXPECT_GT(offsets.size(), 1u) << "each flame draws its own offset";
  const Platform::Vector3 start = flames[0]->transform().position();
  rig.RunFrames(10);
  const Platform::Vector3 moved = flames[0]->transform().position() - start;
  // The flight is straight, so the displacement equals the distance flown: ten frames of 0.02 s
  // are 0.2 s at FlightSpeed.
  EXPECT_NEAR(moved.Magnitude(), EntityInferno::FlightSpeed * 0.2f, 1e-3f);
  // A turn of at most 15 degrees from straight up always leaves an upward part.
  EXPECT_GT(moved.y, 0);

  rig.control().Pause();
  const Platform::Vector3 held = flames[0]->transform().position();
  rig.RunFrames(10);
  EXPECT_EQ(flames[0]->transform().position(), held) << "the flight stops while paused";
  rig.control().Resume(1);

  // With no enemy on the field nothing can set a flame off. The flag is read before the last wait,
  // while the flames are still shown.
  for (EntityInferno* flame : flames) EXPECT_FALSE(flame->isBoom);
  rig.RunUntil([&] { return Shown<EntityInferno>(rig).empty(); }, 1000);
  EXPECT_TRUE(Shown<EntityInferno>(rig).empty());
}

TEST(Inferno, AFlameBurstsOnTheFirstEnemyAndHurtsTheOthersWithinItsRange) {
  BattleRig rig;
  rig.EmptyField();
  EntityUnitLogicBase* first = rig.SpawnEnemy(1, {0, 1.5f});
  // It stands about 1.39 from the first enemy and must be caught by the burst; the next one is
  // about 4.95 away and must not be.
  EntityUnitLogicBase* near = rig.SpawnEnemy(1, {1.2f, 2.2f});
  EntityUnitLogicBase* far = rig.SpawnEnemy(1, {3.5f, 5});
  ASSERT_NE(far, nullptr);
  const float firstBefore = HealthOf(first), nearBefore = HealthOf(near), farBefore = HealthOf(far);
  // Showing the flame directly gives one flame with a known start and a damage of 2, where the
  // card would launch five with damage derived from its effect.
  rig.control().entityLoader->ShowEntity(
      static_cast<int>(EnumEntity::Inferno), Platform::Framework::LogicType::Of<EntityInferno>(), {},
      Platform::UserData(static_cast<EntityData*>(EntityDataInferno::Create(&rig.control(), {0, 0}, BIorF(2)))));
  rig.RunUntil([&] { return !Shown<EntityInferno>(rig).empty(); }, 5);
  EntityInferno* flame = Shown<EntityInferno>(rig).at(0);
  rig.RunUntil([&] { return flame->isBoom; }, 200);
  ASSERT_TRUE(flame->isBoom);
  EXPECT_EQ(flame->flameSpine()->state().GetCurrent(0)->name(), "boom");
  EXPECT_FLOAT_EQ(flame->transform().Find("flame")->localScale().x, 1.5f);
  // Exactly 2, not 4: the enemy that sets off the burst is not hurt a second time by the area
  // damage.
  EXPECT_NEAR(firstBefore - HealthOf(first), 2, 1e-4f);
  EXPECT_NEAR(nearBefore - HealthOf(near), 2, 1e-4f);
  EXPECT_FLOAT_EQ(HealthOf(far), farBefore);
  rig.RunUntil([&] { return Shown<EntityInferno>(rig).empty(); }, 300);
  EXPECT_TRUE(Shown<EntityInferno>(rig).empty()) << "hidden when its boom completes";
}

}  // namespace
}  // namespace Corvel
