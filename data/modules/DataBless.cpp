/*
 * Loads the Bless table into records keyed by level, finds the highest level among them, and
 * removes table and records together on unload.
 */
#include "data/modules/DataBless.h"

#include <algorithm>

#include "shell/entry/DataModuleRegistry.h"

namespace Corvel::Data {
CORVEL_REGISTER_DATA_MODULE(DataBless, "Corvel.Data.DataBless")

const Platform::OrderedMap<EnumBlessType, EnumEffectType>& DataBless::Bless2EffectType() {
  // Built once, on the first call, and kept until the program ends, so callers may hold the
  // reference.
  static const Platform::OrderedMap<EnumBlessType, EnumEffectType> map{
      {EnumBlessType::Attack, EnumEffectType::Attack},
      {EnumBlessType::Health, EnumEffectType::MaxHealth},
      {EnumBlessType::Income, EnumEffectType::AllCoin},
  };
  return map;
}

void DataBless::OnPreload() { LoadDataTable("Bless"); }

void DataBless::OnLoad() { dicBlessData = BuildRowRecordMap<BlessData>(GetLoadedDataTable<DRBless>("Bless"), "Bless"); }

void DataBless::OnUnload() {
  DestroyLoadedDataTable<DRBless>();
  dicBlessData.clear();
}

int DataBless::GetMaxLevel() const {
  int maxLevel = 0;
  // Every key is compared, so row order and gaps do not matter: levels 1, 5 and 2 give 5.
  for (const auto& [level, bless] : dicBlessData) maxLevel = std::max(maxLevel, level);
  return maxLevel;
}

}  // namespace Corvel::Data
