// DataWorkshop: the workshop upgrades and the groups that unlock them (Workshop and
// WorkshopGroup tables), and the static map from an effect type to its workshop upgrade.
#pragma once
#include "data/modules/DataBase.h"
#include "data/modules/EnumEffectType.h"
#include "data/modules/EnumWorkshop.h"
#include "data/modules/RowRecordMap.h"
#include "data/modules/WorkshopCategory.h"
#include "data/modules/WorkshopData.h"
#include "data/modules/WorkshopGroupData.h"
#include "platform/core/OrderedMap.h"

namespace Corvel::Data {

class DataWorkshop : public DataBase {
 public:
  // The 26 effect types a workshop upgrade carries (RotateSpeed has none); never changes.
  static const Platform::OrderedMap<EnumEffectType, EnumWorkshop>& EffectType2Workshop();

  // Null when absent.
  const WorkshopData* GetWorkshopData(int id) const { return FindRecord(dicWorkshopData, id); }
  const WorkshopGroupData* GetWorkshopGroupData(int id) const { return FindRecord(dicWorkshopGroupData, id); }
  const RowRecordMap<WorkshopData>& GetAllWorkshopData() const { return dicWorkshopData; }
  const RowRecordMap<WorkshopGroupData>& GetAllWorkshopGroupData() const { return dicWorkshopGroupData; }

  // The first group, in row order, of that category whose NeedGroup is `needGroupId` (the
  // group that unlocks after it; -1 for a category's first group), or null.
  const WorkshopGroupData* GetWorkshopGroupData(int category, int needGroupId) const;
  const WorkshopGroupData* GetWorkshopGroupData(WorkshopCategory category, int needGroupId) const {
    return GetWorkshopGroupData(static_cast<int>(category), needGroupId);
  }
  // The category of the first group, in row order, that lists upgrade `id`; 0 when none does.
  int GetWorkshopDataCategory(int id) const;

 protected:
  void OnPreload() override;
  void OnLoad() override;
  void OnUnload() override;

 private:
  RowRecordMap<WorkshopData> dicWorkshopData;
  RowRecordMap<WorkshopGroupData> dicWorkshopGroupData;
};

}  // namespace Corvel::Data
