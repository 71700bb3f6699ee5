/*
 * OnShow starts two clocks from one interval: a timeSkillExecutor entry that makes the drops, and
 * warning_, which OnUpdate advances and whose signal runs BossReleaseSkill. Each cast ends by
 * reporting back to warning_, which ties the two clocks together.
 */
#include "battle/bosses/EntityUnitBossTower.h"

#include "battle/bosses/BossSkillRow.h"
#include "battle/control/LevelControl.h"
#include "data/modules/SkillData.h"
#include "platform/framework/EntityLogic.h"

namespace Corvel {

CORVEL_REGISTER_ENTITY_LOGIC(EntityUnitBossTower)

using namespace Platform;

void EntityUnitBossTower::OnInit(const UserData& userData) {
  EntityUnitArcher::OnInit(userData);
  dataSkill = BossSkillModule();
}

void EntityUnitBossTower::OnShow(const UserData& userData) {
  EntityUnitArcher::OnShow(userData);
  if (!IsActiveUnit()) return;
  skillData1002 = BossSkillRow(dataSkill, kSkillId);
  if (skillData1002 == nullptr) return;
  const auto interval = static_cast<float>(skillData1002->Interval());
  timeSkillExecutor.emplace_back(interval, 0.0f, [this] { UseSkill1002(); });
  warning_.Start(interval, bossSkillPublicSpine);
}

void EntityUnitBossTower::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  EntityUnitArcher::OnUpdate(elapseSeconds, realElapseSeconds);
  // Without a skill row warning_ was not started in OnShow, so it must not be ticked.
  if (!IsActiveUnit() || skillData1002 == nullptr) return;
  if (warning_.Tick(elapseSeconds)) BossReleaseSkill();
}

void EntityUnitBossTower::UseSkill1002() {
  LevelControl* control = Control();
  if (control != nullptr && skillData1002 != nullptr) {
    const float dropY = control->GetDungeonLevelUnitPositionY() + kDropHeight;
    const auto tie = static_cast<float>(skillData1002->BuffTime());
    // Each drop takes its x from its target and shares one height, so no target means no drop.
    for (EntityUnitLogicBase* unit : control->FindTenEntity(kMaxDrops))
      control->CreateBoss2SkillEntity({unit->Position2D().x, dropY}, unit, tie);
  }
  // Runs even if nothing was dropped.
  warning_.SkillFired();
}

}  // namespace Corvel
