/*
 * Loads the tutorial steps by id, then derives two indexes from them: the sorted step ids of each
 * group, and the group that comes before it. The lookups by position go through the group index to
 * a step id, and from there to the record.
 */
#include "data/modules/DataGuide.h"

#include <algorithm>

#include "shell/entry/DataModuleRegistry.h"

namespace Corvel::Data {
CORVEL_REGISTER_DATA_MODULE(DataGuide, "Corvel.Data.DataGuide")

void DataGuide::OnPreload() { LoadDataTable("Guide"); }

void DataGuide::OnLoad() {
  dicGuideData = BuildRowRecordMap<GuideData>(GetLoadedDataTable<DRGuide>("DRGuide"), "Guide");
  dicGroupSteps.clear();
  dicPrevGroup.clear();
  for (const auto& [id, step] : dicGuideData) {
    // The subscript creates an empty list the first time a group is met, so groups need no
    // declaration of their own.
    dicGroupSteps[step.Group()].push_back(id);
    // The first row met of a group decides its previous group.
    dicPrevGroup.emplace(step.Group(), step.PrevGroup());
  }
  for (auto it = dicGroupSteps.begin(); it != dicGroupSteps.end(); ++it)
    std::sort(it.value().begin(), it.value().end());
}

// The group lists stay; their steps no longer resolve to records.
void DataGuide::OnUnload() {
  DestroyLoadedDataTable<DRGuide>();
  dicGuideData.clear();
}

const std::vector<int>* DataGuide::GetGroup(int groupId) const {
  auto it = dicGroupSteps.find(groupId);
  return it == dicGroupSteps.end() ? nullptr : &it->second;
}

int DataGuide::GetGuideIdByGroupIndex(int groupId, int index) const {
  const std::vector<int>* steps = GetGroup(groupId);
  if (steps == nullptr || index < 0 || index >= static_cast<int>(steps->size())) return 0;
  return (*steps)[static_cast<std::size_t>(index)];
}

// Id 0 stands for "no such step" here, so it ends the lookup early. After an unload the id is
// still found but the record is not, which also gives null.
const GuideData* DataGuide::GetGuideDataByGroupIndex(int groupId, int index) const {
  int id = GetGuideIdByGroupIndex(groupId, index);
  return id <= 0 ? nullptr : GetGuideData(id);
}

int DataGuide::GetPrevGroup(int groupId) const {
  auto it = dicPrevGroup.find(groupId);
  return it == dicPrevGroup.end() ? -1 : it->second;
}

}  // namespace Corvel::Data
