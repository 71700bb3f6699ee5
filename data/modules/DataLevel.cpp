/*
 * Loads five independent tables into one record map each and derives the highest level id on the
 * way. Episode lookups wrap the requested number onto a small set of rows before reading the map.
 * The mapping from research to effect type is separate from the tables and can be used before any
 * load.
 */
#include "data/modules/DataLevel.h"

#include <algorithm>

#include "shell/entry/DataModuleRegistry.h"

namespace Corvel::Data {
CORVEL_REGISTER_DATA_MODULE(DataLevel, "Corvel.Data.DataLevel")

const Platform::OrderedMap<EnumResearch, EnumEffectType>& DataLevel::Research2EffectType() {
  using R = EnumResearch;
  using E = EnumEffectType;
  // Built once, on the first call, and shared by all callers afterwards. Several upgrades feed the
  // same effect type, as the five Power entries do with Attack, so the map cannot be read
  // backwards without also knowing the unit.
  static const Platform::OrderedMap<EnumResearch, EnumEffectType> map{
      {R::WarriorPower, E::Attack},
      {R::WarriorHealth, E::MaxHealth},
      {R::WarriorSplashDamage, E::SplashDamage},
      {R::WarriorShield, E::ResearchShieldCD},
      {R::WarriorUnlimitedShield, E::ResearchShieldRate},
      {R::ArcherPower, E::Attack},
      {R::ArcherHealth, E::MaxHealth},
      {R::ArcherTimeBomb, E::ResearchBombCD},
      {R::ArcherTimeBombExpansion, E::ResearchBombArea},
      {R::ArcherProgrammedTimeBomb, E::ResearchBombDamage},
      {R::BladePower, E::Attack},
      {R::BladeHealth, E::MaxHealth},
      {R::BladeSplashDamage, E::SplashDamage},
      {R::BladeStun, E::ResearchStunCD},
      {R::BladeStunDuration, E::ResearchStunDuration},
      {R::WizardPower, E::Attack},
      {R::WizardHealth, E::MaxHealth},
      {R::WizardPoison, E::ResearchPoisonCD},
      {R::WizardPoisionPower, E::ResearchPoisonDamage},
      {R::WizardStun, E::ResearchStunCD},
      {R::WizardStunDuration, E::ResearchStunDuration},
      {R::HealerPower, E::Attack},
      {R::HealerHealth, E::MaxHealth},
      {R::HealerTeamHeal, E::ResearchTeamHealCD},
      {R::HealerTeamHealPower, E::ResearchTeamHealPower},
  };
  return map;
}

void DataLevel::OnPreload() {
  LoadDataTable("Level");
  LoadDataTable("DungeonEvent");
  LoadDataTable("BossEvent");
  LoadDataTable("Episode");
  LoadDataTable("Research");
}

void DataLevel::OnLoad() {
  dicLevelData = BuildRowRecordMap<LevelData>(GetLoadedDataTable<DRLevel>("Level"), "Level");
  // Reset first, so that a reload with fewer levels does not keep the old maximum. An empty table
  // leaves 0, and ids 1, 2 and 7 give 7.
  MaxLevel = 0;
  for (const auto& [id, level] : dicLevelData) MaxLevel = std::max(MaxLevel, id);
  dicDungeonEventData =
      BuildRowRecordMap<DungeonEventData>(GetLoadedDataTable<DRDungeonEvent>("DungeonI"), "DungeonEvent");
  dicBossEventData = BuildRowRecordMap<BossEventData>(GetLoadedDataTable<DRBossEvent>("BossEvent"), "BossEvent");
  dicEpisodeData = BuildRowRecordMap<LevelEpisodeData>(GetLoadedDataTable<DREpisode>("Episode"), "Episode");
  dicResearchData = BuildRowRecordMap<ResearchData>(GetLoadedDataTable<DRResearch>("Research"), "Research");
}

const LevelEpisodeData* DataLevel::GetEpisodeData(int id) const {
  // In 64 bits so the lowest int cannot overflow; C++ remainders already go toward zero.
  long long row = (static_cast<long long>(id) - 1) % 10 + 1;
  // The row lies between -8 and 10, so the cast back to int loses nothing. Episode 23 gives 22 %
  // 10 + 1 = 3, while -5 gives -6 + 1 = -5, which is looked up as it stands.
  return FindRecord(dicEpisodeData, static_cast<int>(row));
}

}  // namespace Corvel::Data
