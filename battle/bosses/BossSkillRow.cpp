/*
 * Looks up boss skill data so that callers get null, never a failure, when a part is absent.
 */
#include "battle/bosses/BossSkillRow.h"

#include "data/modules/DataSkill.h"
#include "platform/core/Log.h"
#include "shell/entry/GameEntry.h"

namespace Corvel {

const Data::DataSkill* BossSkillModule() {
  return GameEntry::Data ? GameEntry::Data->GetData<Data::DataSkill>() : nullptr;
}

const Data::SkillData* BossSkillRow(const Data::DataSkill* module, int skillId) {
  // A null module ends in the same logged error as an id without a row.
  const Data::SkillData* row = module ? module->GetSkillData(skillId) : nullptr;
  if (row == nullptr) Platform::Log::Error("Boss skill {0} is missing: the boss fights without it.", skillId);
  return row;
}

}  // namespace Corvel
