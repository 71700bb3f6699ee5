// A golden battle: every own unit kind against bricks, enemy warriors, archers and pendulums and
// a boss, with the stun, inferno and death-ray cards on their cooldowns. It plays out the same
// each time for a seed, and its final state and the effects seen on the way are pinned, so a
// change in any kind, boss, projectile, mark or card skill shows here.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeinfo>

#include "battle/units/EntityUnitLogicBase.h"
#include "platform/framework/Entity.h"
#include "shell/entities/EntityLoader.h"
#include "tests/battle/BattleRig.h"

namespace Corvel {
namespace {

using Data::EnumCard;
using Data::EnumEffectCalculateType;
using Data::EnumEffectType;
using Data::LevelType;
using Testing::BattleRig;

std::string ClassName(const Platform::Framework::EntityLogic& logic) {
  std::string name = typeid(logic).name();
  // Itanium names: the class name follows its length; keep the letters after the namespace.
  const std::size_t at = name.find("Entity");
  if (at == std::string::npos) return name;
  name = name.substr(at);
  return name.ends_with('E') ? name.substr(0, name.size() - 1) : name;
}

struct GoldenRun {
  std::string stateHash;
  std::set<std::string> unitKinds;  // logic classes of the units at the start
  std::set<std::string> effects;    // logic classes of every effect seen on the way
  int frames = 0;
  std::size_t levelEnds = 0;
};

GoldenRun Play() {
  BattleRig rig;
  rig.EmptyField(LevelType::MainLine, 5, 10);
  LevelControl& control = rig.control();
  control.levelBattlingData.cardEffect[EnumEffectType::StunChance] = {1.5f, EnumEffectCalculateType::Add};
  control.levelBattlingData.cardEffect[EnumEffectType::Inferno] = {150, EnumEffectCalculateType::Multi};
  control.levelBattlingData.cardEffect[EnumEffectType::DeathRay] = {300, EnumEffectCalculateType::Multi};
  control.AddCardCooldown(EnumCard::StunChance, 2, {3, 3}, {});
  control.AddCardCooldown(EnumCard::Inferno, 2, {2, 4}, {});
  control.AddCardCooldown(EnumCard::DeathRay, 1, {4, 4}, {1, 2, 3, 4, 5});
  for (int unitId = 1; unitId <= 5; ++unitId) rig.SpawnOwn(unitId, {static_cast<float>(unitId - 3) * 0.8f, -4});
  const int enemies[] = {1, 1, 2, 3, 4, 6, 9, 3};
  for (int i = 0; i < 8; ++i) rig.SpawnEnemy(enemies[i], {static_cast<float>(i % 4 - 2) * 1.1f, 3.0f + i / 4});
  rig.SpawnEnemy(10, {0, 6});

  GoldenRun run;
  for (EntityUnitLogicBase* unit : rig.OwnUnits()) run.unitKinds.insert(ClassName(*unit));
  for (EntityUnitLogicBase* unit : rig.Enemies()) run.unitKinds.insert(ClassName(*unit));
  for (; run.frames < 3000 && rig.levelEnds().empty(); ++run.frames) {
    rig.RunFrames(1);
    for (const auto& [serial, entity] : control.entityLoader->GetAllEntities())
      if (entity->Logic() && dynamic_cast<EntityUnitLogicBase*>(entity->Logic()) == nullptr)
        run.effects.insert(ClassName(*entity->Logic()));
  }
  run.levelEnds = rig.levelEnds().size();
  run.stateHash = rig.StateHash();
  return run;
}

std::string Joined(const std::set<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : " ") + name;
  return text;
}

TEST(BattleGolden, EveryKindABossAndThreeCardSkillsPlayOutTheSameEachTime) {
  const GoldenRun first = Play();
  const GoldenRun second = Play();
  EXPECT_EQ(first.stateHash, second.stateHash);
  EXPECT_EQ(first.frames, second.frames);
  EXPECT_EQ(first.effects, second.effects);
  EXPECT_EQ(Joined(first.unitKinds),
            "EntityBrick EntityUnitArcher EntityUnitBlade EntityUnitBossWarrior EntityUnitHealer EntityUnitPendulum "
            "EntityUnitWarrior");
  EXPECT_EQ(Joined(first.effects),
            "EntityBallisticObject EntityBoomObject EntityDeathRay EntityDeathUnit EntityInferno");
  EXPECT_EQ(first.frames, 3000);
  EXPECT_EQ(first.stateHash, "b45d04458b8d0b86");
}

}  // namespace
}  // namespace Corvel
