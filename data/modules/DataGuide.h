// DataGuide: the tutorial steps (Guide table) by id, and the steps of each group in ascending
// order with the group that must be finished before it.
#pragma once
#include <vector>

#include "data/modules/DataBase.h"
#include "data/modules/GuideData.h"
#include "data/modules/RowRecordMap.h"
#include "platform/core/OrderedMap.h"

namespace Corvel::Data {

class DataGuide : public DataBase {
 public:
  // Null when absent.
  const GuideData* GetGuideData(int id) const { return FindRecord(dicGuideData, id); }
  // A new list of every step id, in row order.
  std::vector<int> GetAllData() const { return RecordIds(dicGuideData); }
  // The group's step ids, ascending (the module's own list); null for a group without rows.
  const std::vector<int>* GetGroup(int groupId) const;
  // The step id at `index` of the group; 0 for an unknown group or an index outside it.
  int GetGuideIdByGroupIndex(int groupId, int index) const;
  // The record of that step; null when there is no such step.
  const GuideData* GetGuideDataByGroupIndex(int groupId, int index) const;
  // The PrevGroup of the group's first row met; -1 for a group without rows.
  int GetPrevGroup(int groupId) const;

 protected:
  void OnPreload() override;
  void OnLoad() override;
  void OnUnload() override;

 private:
  RowRecordMap<GuideData> dicGuideData;
  Platform::OrderedMap<int, std::vector<int>> dicGroupSteps;
  Platform::OrderedMap<int, int> dicPrevGroup;
};

}  // namespace Corvel::Data
