/*
 * OnShow queues a repeating timer whose callback goes through BossReleaseSkill and then readies
 * the heavy shot. This class has no OnUpdate of its own, so everything between two casts is plain
 * archer behaviour.
 */
#include "battle/bosses/EntityUnitBossScorpion.h"

#include "battle/bosses/BossSkillRow.h"
#include "data/modules/SkillData.h"
#include "platform/framework/EntityLogic.h"

namespace Corvel {

CORVEL_REGISTER_ENTITY_LOGIC(EntityUnitBossScorpion)

using namespace Platform;

void EntityUnitBossScorpion::OnInit(const UserData& userData) {
  EntityUnitArcher::OnInit(userData);
  dataSkill = BossSkillModule();
}

void EntityUnitBossScorpion::OnShow(const UserData& userData) {
  EntityUnitArcher::OnShow(userData);
  if (!IsActiveUnit()) return;
  skillData1006 = BossSkillRow(dataSkill, kSkillId);
  // Without a skill row no timer is queued.
  if (skillData1006 != nullptr)
    timeSkillExecutor.emplace_back(static_cast<float>(skillData1006->Interval()), 0.0f, [this] { UseSkill1006(); });
}

void EntityUnitBossScorpion::UseSkill1006() {
  BossReleaseSkill();
  Boss6SkillReady();
}

}  // namespace Corvel
