/*
 * Turns the workshop upgrades and their groups into two record maps and answers group questions by
 * scanning the group map in row order. OnPreload requests the tables, and they must be loaded
 * before OnLoad builds from them; until then, and again after OnUnload, the lookups find nothing.
 * The map from effect type to upgrade depends on neither table and can be read at any time.
 */
#include "data/modules/DataWorkshop.h"

#include <algorithm>

#include "shell/entry/DataModuleRegistry.h"

namespace Corvel::Data {
CORVEL_REGISTER_DATA_MODULE(DataWorkshop, "Corvel.Data.DataWorkshop")

const Platform::OrderedMap<EnumEffectType, EnumWorkshop>& DataWorkshop::EffectType2Workshop() {
  using E = EnumEffectType;
  using W = EnumWorkshop;
  // Built on the first call and shared by all later ones, so callers may keep the returned
  // reference. The pairs are spelled out because the two enums do not name everything alike:
  // Attack leads to Power, MaxHealth to Health.
  static const Platform::OrderedMap<EnumEffectType, EnumWorkshop> map{
      {E::Attack, W::Power},
      {E::MaxHealth, W::Health},
      {E::MoveSpeed, W::MoveSpeed},
      {E::AttackSpeed, W::AttackSpeed},
      {E::AttackRange, W::AttackRange},
      {E::ProjectileSpeed, W::ProjectileSpeed},
      {E::AreaDamageRadius, W::AreaDamageRadius},
      {E::CriticalChance, W::CriticalChance},
      {E::CriticalFactor, W::CriticalFactor},
      {E::RicochetChance, W::RicochetChance},
      {E::RicochetCount, W::RicochetCount},
      {E::MultishotChance, W::MultishotChance},
      {E::MultishotCount, W::MultishotCount},
      {E::HealthRegen, W::HealthRegen},
      {E::DefensePercentage, W::DefensePercentage},
      {E::BlockDamage, W::BlockDamage},
      {E::KnockbackChance, W::KnockbackChance},
      {E::KnockbackForce, W::KnockbackForce},
      {E::ReviveChance, W::ReviveChance},
      {E::CashPerKill, W::CashPerKill},
      {E::CashPerLevel, W::CashPerLevel},
      {E::CoinsPerKill, W::CoinsPerKill},
      {E::CoinsPerLevel, W::CoinsPerLevel},
      {E::StartFood, W::StartFood},
      {E::MaxUnit, W::MaxUnit},
      {E::InterestPerLevel, W::InterestPerLevel},
  };
  return map;
}

void DataWorkshop::OnPreload() {
  LoadDataTable("Workshop");
  LoadDataTable("WorkshopGroup");
}

void DataWorkshop::OnLoad() {
  dicWorkshopData = BuildRowRecordMap<WorkshopData>(GetLoadedDataTable<DRWorkshop>("workshop"), "Workshop");
  dicWorkshopGroupData =
      BuildRowRecordMap<WorkshopGroupData>(GetLoadedDataTable<DRWorkshopGroup>("workshopGroup"), "WorkshopGroup");
}

// Only the Workshop table is destroyed; the WorkshopGroup table stays with the data-table
// component, only this module's records of it are dropped.
void DataWorkshop::OnUnload() {
  DestroyLoadedDataTable<DRWorkshop>();
  dicWorkshopData.clear();
  dicWorkshopGroupData.clear();
}

const WorkshopGroupData* DataWorkshop::GetWorkshopGroupData(int category, int needGroupId) const {
  for (const auto& [id, group] : dicWorkshopGroupData)
    if (static_cast<int>(group.WorkshopCategory()) == category && group.NeedGroup() == needGroupId) return &group;
  return nullptr;
}

int DataWorkshop::GetWorkshopDataCategory(int id) const {
  for (const auto& [groupId, group] : dicWorkshopGroupData) {
    // An upgrade's category is taken from the group that lists it, so moving an id to a group of
    // another category changes the result here.
    const auto& ids = group.WorkshopIds();
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) return static_cast<int>(group.WorkshopCategory());
  }
  return 0;
}

}  // namespace Corvel::Data
