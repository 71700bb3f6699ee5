/*
 * Fills the skill map from the loaded Skill table, keyed by row id, and empties it again when the
 * table is dropped.
 */
#include "data/modules/DataSkill.h"

#include "shell/entry/DataModuleRegistry.h"

namespace Corvel::Data {
CORVEL_REGISTER_DATA_MODULE(DataSkill, "Corvel.Data.DataSkill")

void DataSkill::OnPreload() { LoadDataTable("Skill"); }

void DataSkill::OnLoad() { dicSkillData = BuildRowRecordMap<SkillData>(GetLoadedDataTable<DRSkill>("skill"), "Skill"); }

void DataSkill::OnUnload() {
  DestroyLoadedDataTable<DRSkill>();
  dicSkillData.clear();
}

}  // namespace Corvel::Data
