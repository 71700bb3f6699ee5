// DataBless: the bless levels (Bless table) and the static map from a bless to the effect
// type it raises.
#pragma once
#include "data/modules/BlessData.h"
#include "data/modules/DataBase.h"
#include "data/modules/EnumBlessType.h"
#include "data/modules/EnumEffectType.h"
#include "data/modules/RowRecordMap.h"
#include "platform/core/OrderedMap.h"

namespace Corvel::Data {

class DataBless : public DataBase {
 public:
  // Attack -> Attack, Health -> MaxHealth, Income -> AllCoin; never changes.
  static const Platform::OrderedMap<EnumBlessType, EnumEffectType>& Bless2EffectType();

  // The record of that level, or null.
  const BlessData* GetBlessData(int id) const { return FindRecord(dicBlessData, id); }
  // The highest level id (0 for an empty table), not the number of rows.
  int GetMaxLevel() const;
  const RowRecordMap<BlessData>& GetAllData() const { return dicBlessData; }

 protected:
  void OnPreload() override;
  void OnLoad() override;
  void OnUnload() override;

 private:
  RowRecordMap<BlessData> dicBlessData;
};

}  // namespace Corvel::Data
